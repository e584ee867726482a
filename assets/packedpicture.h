// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The packed pictures as Qt images; the packing itself is in packedruns.h.

#include "packedruns.h"

#include <QImage>
#include <QList>

namespace assets {

inline std::vector<unsigned char> packRuns(const QImage &indexed)
{
    return packRuns(
        indexed.constBits(), indexed.width(), indexed.height(), std::size_t(indexed.bytesPerLine()));
}

inline QImage unpackImage(const PackedPicture &packed)
{
    QImage image(packed.width, packed.height, QImage::Format_Indexed8);
    if (image.isNull() || !unpackRuns(packed, image.bits(), std::size_t(image.bytesPerLine())))
        return {};
    image.setColorTable(QList<QRgb>(packed.colours.begin(), packed.colours.end()));
    return image;
}

} // namespace assets
