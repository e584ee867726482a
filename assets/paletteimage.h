// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QImage>

namespace assets {

// A copy of the picture as an 8-bit indexed image with the sixteen-colour table.
QImage toImage(const sim::Canvas &canvas);

} // namespace assets
