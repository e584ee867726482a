// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "musclepictures.h"

#include "drawing.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace assets::drawing {

namespace {

// Paints one of two muscle pictures and hands it back as an 8-bit indexed image. A MuscleShape
// gives the rows where tendons and belly begin and end, and halfWidthAt turns a row into the
// belly's half width there. outline builds closed paths from those widths, which paint fills in
// order, tendons first and belly over them. Painting is done in full colour, and toIndexed then
// reduces the result to a table of at most 256 colours.
struct MuscleShape {
    int top; // first row drawn (tendon's end)
    int bellyTop; // first red row
    int bellyBottom;
    int bottom; // last row drawn
    double fullness; // below 1: the belly bulges out sooner from its ends
};

// Both bellies reach the same greatest width and centre on y = 46.5; contraction shows as 35 red
// rows instead of 61, and a lower fullness.
constexpr MuscleShape kRelaxed = {1, 16, 76, 90, 0.85};
constexpr MuscleShape kContracted = {20, 29, 63, 71, 0.38};

constexpr double kCentreX = 11.5; // the belly spans columns 1 to 21
constexpr double kBellyHalfWidth = 10.5;
constexpr double kTendonHalfWidth = 2.6;

// A quarter of the way down, sin is 0.707: raised to 0.85 it gives a half width of about 8.5,
// raised to 0.38 about 9.5.
double halfWidthAt(const MuscleShape &shape, double y)
{
    const double t = (y - shape.bellyTop) / double(shape.bellyBottom + 1 - shape.bellyTop);
    // Beyond the ends the sine can go negative, and a fractional power of that would be NaN.
    if (t <= 0 || t >= 1)
        return kTendonHalfWidth;
    const double bulge = std::pow(std::sin(t * 3.14159265358979), shape.fullness);
    return kTendonHalfWidth + (kBellyHalfWidth - kTendonHalfWidth) * bulge;
}

QPainterPath outline(const MuscleShape &shape, double top, double bottom, bool belly)
{
    QPainterPath path;
    const double step = 0.25;
    path.moveTo(kCentreX - (belly ? halfWidthAt(shape, top) : kTendonHalfWidth), top);
    // Down the left side, then back up the right, so the points run round the shape without
    // crossing.
    for (double y = top; y <= bottom; y += step)
        path.lineTo(kCentreX - (belly ? halfWidthAt(shape, y) : kTendonHalfWidth), y);
    for (double y = bottom; y >= top; y -= step)
        path.lineTo(kCentreX + (belly ? halfWidthAt(shape, y) : kTendonHalfWidth), y);
    path.closeSubpath();
    return path;
}

// Qt's own conversion to 8 bits dithers against a fixed cube; the muscle has
// few enough colours that an exact table, coarsened only if it must be, looks
// better.
QImage toIndexed(const QImage &rgb)
{
    // Each pass drops one more low bit per channel. At shift 7 a channel is 0 or 128, so at most 8
    // colours and white remain.
    for (int shift = 0; shift < 8; ++shift) {
        const uint mask = (0xffu << shift) & 0xffu;
        auto reduce = [mask](QRgb c) {
            // Masking would turn 255 into 254 at shift 1 and tint the background.
            if (qGray(c) == 255)
                return qRgb(255, 255, 255); // the background stays pure white
            return qRgb(int(qRed(c) & mask), int(qGreen(c) & mask), int(qBlue(c) & mask));
        };
        QHash<QRgb, int> indexOf;
        QList<QRgb> table;
        bool fits = true;
        for (int y = 0; y < rgb.height() && fits; ++y)
            for (int x = 0; x < rgb.width() && fits; ++x) {
                const QRgb c = reduce(rgb.pixel(x, y));
                if (!indexOf.contains(c)) {
                    if (table.size() == 256)
                        fits = false;
                    else {
                        indexOf.insert(c, int(table.size()));
                        table.append(c);
                    }
                }
            }
        if (!fits)
            continue;
        QImage indexed(rgb.size(), QImage::Format_Indexed8);
        // The table must be set before the pixels, since setPixel checks each index against it.
        indexed.setColorTable(table);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                indexed.setPixel(x, y, uint(indexOf.value(reduce(rgb.pixel(x, y)))));
        return indexed;
    }
    return rgb.convertToFormat(QImage::Format_Indexed8);
}

QImage paint(const MuscleShape &shape)
{
    QImage image(kMuscleWidth, kMuscleHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Tendons: pale, pearly, from the belly out to the bone.
    QLinearGradient tendonShade(kCentreX - kTendonHalfWidth, 0, kCentreX + kTendonHalfWidth, 0);
    tendonShade.setColorAt(0.0, QColor(214, 204, 180));
    tendonShade.setColorAt(0.45, QColor(246, 241, 226));
    tendonShade.setColorAt(1.0, QColor(200, 190, 166));
    painter.setPen(QPen(QColor(170, 158, 130), 0.8));
    painter.setBrush(tendonShade);
    // Each tendon runs three rows under the belly, which hides its stroked end.
    painter.drawPath(outline(shape, shape.top, shape.bellyTop + 3, false));
    painter.drawPath(outline(shape, shape.bellyBottom - 3, shape.bottom + 1, false));

    // The belly: red, lit from the left, with the grain of its fibres.
    const QPainterPath belly = outline(shape, shape.bellyTop, shape.bellyBottom + 1, true);
    QLinearGradient flesh(kCentreX - kBellyHalfWidth, 0, kCentreX + kBellyHalfWidth, 0);
    flesh.setColorAt(0.0, QColor(150, 18, 22));
    flesh.setColorAt(0.3, QColor(226, 52, 48));
    flesh.setColorAt(0.55, QColor(206, 34, 34));
    flesh.setColorAt(1.0, QColor(128, 10, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(flesh);
    painter.drawPath(belly);

    painter.save();
    painter.setClipPath(belly);
    painter.setPen(QPen(QColor(120, 8, 14, 110), 0.6));
    // Offsets are fractions of the half width, so fibres spread to 6.5 pixels at the middle and
    // gather at the tendons.
    for (double offset : {-0.62, -0.3, 0.0, 0.3, 0.62}) {
        QPainterPath fibre;
        bool first = true;
        for (double y = shape.bellyTop; y <= shape.bellyBottom + 1; y += 0.5) {
            const QPointF p(kCentreX + offset * halfWidthAt(shape, y), y);
            if (first)
                fibre.moveTo(p);
            else
                fibre.lineTo(p);
            first = false;
        }
        painter.drawPath(fibre);
    }
    // Lifts the clip, which would cut off the outer half of the outline's stroke.
    painter.restore();

    painter.setPen(QPen(QColor(96, 0, 8), 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(belly);
    painter.end();
    return toIndexed(image);
}

} // namespace

QImage musclePicture(sim::MusclePicture picture)
{
    return paint(picture == sim::MusclePicture::MuscleRel ? kRelaxed : kContracted);
}

} // namespace assets::drawing
