// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <QImage>

namespace assets {

using sim::Glyph;

inline constexpr int kGlyphSize = 16;

// A button glyph in the sixteen-colour palette, 8-bit indexed. ButSortir,
// ButHelp and ButEffacer are 32 x 16, the normal image then the greyed one;
// ButDepart is a single 16 x 16 image. The colour of the bottom-left pixel is
// the transparent one.
QImage glyph(Glyph which);

} // namespace assets
