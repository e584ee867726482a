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

// Gives fontconfig a configuration of the program's own, made before Qt asks
// it for anything: the layout's faces only, drawn as Debian draws them out of
// the box (grey anti-aliasing, slight hinting), so that neither a desktop's nor
// a user's font settings (aliases, hinting, sub-pixel colours, anti-aliasing
// off) change a pixel of the text. It also spares reading the machine's whole
// configuration and list of fonts. Without the faces' folder fontconfig starts
// as usual.
void useOwnFontConfiguration();

} // namespace ui
