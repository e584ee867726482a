// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSignalSpy>
#include <QStringList>

// What an announcer said since the last call, from a spy on its announced
// signal, which it empties.
inline QStringList takeSaid(QSignalSpy &spy)
{
    QStringList sentences;
    for (const QList<QVariant> &args : spy)
        sentences << args.at(0).toString();
    spy.clear();
    return sentences;
}
