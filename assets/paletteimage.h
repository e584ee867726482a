// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QImage>

namespace assets {

// The sixteen-colour table (sim::kPalette16) as an indexed image's colour table.
inline QList<QRgb> colorTable16()
{
    QList<QRgb> table;
    table.reserve(qsizetype(sim::kPalette16.size()));
    for (const sim::Rgb &c : sim::kPalette16)
        table.append(qRgb(c.r, c.g, c.b));
    return table;
}

// A copy of the picture as an 8-bit indexed image with the sixteen-colour table.
QImage toImage(const sim::Canvas &canvas);

} // namespace assets
