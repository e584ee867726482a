#pragma once

#include "canvas.h"

#include <QImage>

namespace assets {

// A copy of the picture as an 8-bit indexed image with the sixteen-colour table.
QImage toImage(const sim::Canvas &canvas);

// Nearest of the colours listed, for pictures drawn with Qt's anti-aliasing and
// then brought back into a fixed palette.
sim::Rgb nearestOf(QRgb color, const sim::Rgb *choices, int count);

} // namespace assets
