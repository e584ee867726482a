// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the application icon, a motoneuron firing, at the sizes the desktop's
// icon theme asks for:
//   render-icon folder name
// writes folder/<size>x<size>/apps/<name>.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Draws one design in the coordinates of a 64 by 64 square and lets the painter scale it, so that
// each size is drawn afresh rather than resampled from a bitmap. icon paints from back to front,
// with neuronOutline giving the cell body's shape, and main stops at the first file it cannot
// save.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QPainterPath neuronOutline(QPointF centre, double radius)
{
    QPainterPath path;
    constexpr int kSamples = 720;
    // In degrees, clockwise on screen as y grows downwards. None lies near 0, where the axon
    // leaves to the right; 200 is the same as -160, so its lobe overlaps the one at -150 and their
    // heights add up.
    constexpr double kLobes[] = {-150, -95, -40, 40, 95, 150, 200};
    for (int i = 0; i < kSamples; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSamples;
        double r = radius;
        for (double lobe : kLobes) {
            // The remainder measures the short way round: from a sample at 200 to the lobe at -150
            // is 10 degrees, not 350.
            double d = std::abs(std::remainder(angle - lobe * std::numbers::pi / 180, 2 * std::numbers::pi));
            if (d < 0.32)
                r += radius * 0.42 * std::pow(1 - d / 0.32, 2.0);
        }
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the rounded square are never
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // The axon, and the action potential running down it.
    painter.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
    // Drawn before the cell body, which then covers the axon's near end.
    painter.drawLine(QPointF(30, 30), QPointF(56, 30));
    painter.setPen(QPen(QColor(255, 255, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(8, 54), QPointF(30, 54), QPointF(35, 54), QPointF(39, 38),
        QPointF(42, 58), QPointF(45, 54), QPointF(58, 54)}));

    painter.setPen(QPen(Qt::black, 2.0));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawPath(neuronOutline(QPointF(25, 27), 11));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(24, 27), 3.6, 3.3);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QPointF(52, 30), 3.4, 3.4);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    for (int size : kSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        QDir().mkpath(folder);
        if (!icon(size).save(QStringLiteral("%1/%2.png").arg(folder, args[2])))
            return 1;
    }
    return 0;
}
