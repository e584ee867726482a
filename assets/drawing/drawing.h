// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "glyphs.h"
#include "pictures.h"

#include <QImage>

// The code that draws the built-in pictures. It runs when the program is
// built, and what it draws is packed into the program (see builtin.h), so
// that starting the program draws nothing and the pictures are the same on
// every machine, whatever its fonts and their settings. The pictures are as
// described beside the functions of the same names in namespace assets; text
// in them needs a QGuiApplication for its fonts.
namespace assets::drawing {

sim::Canvas scenePicture();
QImage scopeScreen(sim::ScopePicture picture);
QImage musclePicture(sim::MusclePicture picture);
QImage glyph(Glyph which);

} // namespace assets::drawing
