#include "paletteimage.h"

#include <cstring>

namespace assets {

QImage toImage(const sim::Canvas &canvas)
{
    QImage image(canvas.width(), canvas.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const sim::Rgb &c : sim::kPalette16)
        table.append(qRgb(c.r, c.g, c.b));
    image.setColorTable(table);
    for (int y = 0; y < canvas.height(); ++y)
        std::memcpy(image.scanLine(y), canvas.bits() + std::size_t(y) * std::size_t(canvas.width()),
                    std::size_t(canvas.width()));
    return image;
}

sim::Rgb nearestOf(QRgb color, const sim::Rgb *choices, int count)
{
    sim::Rgb best = choices[0];
    int bestDistance = 1 << 30;
    for (int i = 0; i < count; ++i) {
        const int dr = qRed(color) - choices[i].r;
        const int dg = qGreen(color) - choices[i].g;
        const int db = qBlue(color) - choices[i].b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = choices[i];
        }
    }
    return best;
}

} // namespace assets
