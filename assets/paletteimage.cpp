// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paletteimage.h"

#include <cstring>

namespace assets {

// Copies a canvas's palette indices into a Qt image that shares no memory with it.
QImage toImage(const sim::Canvas &canvas)
{
    QImage image(canvas.width(), canvas.height(), QImage::Format_Indexed8);
    image.setColorTable(colorTable16());
    // QImage pads scan lines to four bytes: width 411 takes 412.
    for (int y = 0; y < canvas.height(); ++y)
        std::memcpy(image.scanLine(y), canvas.bits() + std::size_t(y) * std::size_t(canvas.width()),
            std::size_t(canvas.width()));
    return image;
}

} // namespace assets
