// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace ui {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// The faces the layout was drawn for, MS Sans Serif and Arial, are not on a
// Debian machine; Liberation Sans has Arial's metrics, so the French texts
// keep to their fixed boxes. Sizes are character heights in pixels.
QFont faceFont(int pixelSize, int style = Regular);

} // namespace ui
