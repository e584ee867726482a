// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace ui {

// Keeps the Alt press of an Alt+letter chord from closing the menu that the
// chord opened. With a screen reader listening, Qt's bridge to it holds each
// key press back until the reader has said whether it takes the key, and
// then delivers a copy, in the order the keys were pressed; a shortcut is
// matched at once, ahead of the keys held before it. So Alt+F opens
// « Fichier » first and the Alt press comes after, into the open menu, which
// Alt closes: on a busy machine the menu shut as it opened, before the
// reader could say it. Alt pressed once a menu is open still closes it.
class MenuOpeningAlt : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application from then on.
    explicit MenuOpeningAlt(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An Alt press the shortcuts have seen, and the widgets not yet.
    bool m_altOnItsWay = false;
    // That press was made before the open menu opened.
    bool m_altBeforeMenu = false;
};

} // namespace ui
