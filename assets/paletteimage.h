#pragma once

#include "canvas.h"

#include <QImage>

namespace assets {

// A copy of the picture as an 8-bit indexed image with the sixteen-colour table.
QImage toImage(const sim::Canvas &canvas);

} // namespace assets
