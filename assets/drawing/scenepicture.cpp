// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenepicture.h"

#include "drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace assets::drawing {

namespace {

namespace colors = sim::colors;
using sim::Canvas;
using sim::Rgb;

constexpr double kPi = std::numbers::pi;

// Inclusive pixel spans, as one reads them off the picture.
struct Span {
    int x0, y0, x1, y1;
    QPointF centre() const { return {(x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0}; }
    double rx() const { return (x1 - x0 + 1) / 2.0; }
    double ry() const { return (y1 - y0 + 1) / 2.0; }
};

// A lobe of a star-shaped cell body: a dendrite's root, or the axon hillock.
struct Lobe {
    double angleDeg; // 0 to the right, growing clockwise (y grows downwards)
    double reach; // pixels beyond the body's ellipse at the lobe's tip
    double halfWidthDeg;
    double sharpness; // above 1, concave flanks and a pointed tip
};

constexpr std::size_t kPresynapticCount = sim::kNeuronCount;

struct Presynaptic {
    Span body;
    std::array<double, 5> dendriteAnglesFromAxon; // degrees
    std::array<double, 5> dendriteReach;
};

constexpr std::array<Presynaptic, kPresynapticCount> kPresynaptic = {{
    {{85, 34, 115, 61}, {78, 136, 188, 246, 300}, {7, 5, 8, 6, 6}},
    {{85, 95, 117, 126}, {70, 128, 182, 238, 296}, {6, 8, 6, 7, 5}},
    {{90, 152, 121, 184}, {74, 132, 184, 236, 292}, {7, 6, 8, 5, 7}},
    {{91, 204, 124, 234}, {80, 138, 190, 244, 298}, {6, 7, 6, 8, 6}},
    {{110, 262, 138, 290}, {72, 130, 178, 232, 288}, {8, 6, 7, 6, 5}},
}};

constexpr Span kMotoneuron = {253, 145, 293, 178};
constexpr QPointF kMotoneuronNucleus = {269.5, 161.5};

// The axons are drawn along the paths the model's dots follow (sim::kPathEnds):
// the axon of presynaptic neuron n (0 to 4) is path n + 1.
constexpr QPoint toQPoint(sim::Point p) { return {p.x, p.y}; }
constexpr QPoint axonStart(std::size_t n) { return toQPoint(sim::kPathEnds[n + 1].start); }
constexpr QPoint axonEnd(std::size_t n) { return toQPoint(sim::kPathEnds[n + 1].end); }

// The motoneuron's axon, path 0: a row from the cell body to the end plate at
// the muscle, a bar centred on the path's end.
constexpr sim::PathEnds kMotorPath = sim::kPathEnds[0];
constexpr int kMotorAxonRow = kMotorPath.start.y;
constexpr int kMotorAxonFirstX = kMotorPath.start.x;
constexpr QRect kAxonBar = {kMotorPath.end.x - 1, kMotorPath.end.y - 5, 3, 12};
constexpr int kMotorAxonLastX = kAxonBar.left() - 1;

constexpr double kBoutonAlong = 3.0;
constexpr double kBoutonAcross = 2.4;

struct RedRect {
    int x0, y0, x1, y1; // inclusive
};
// The recording electrode at its two places, and the reference electrode.
constexpr std::array<RedRect, 4> kRedBars = {{
    {277, 175, 278, 216}, // under the cell body
    {333, 164, 334, 216}, // on the axon
    {370, 169, 389, 170}, // reference: crossbar
    {379, 169, 380, 325}, // reference: stem, running on behind the oscilloscope
}};
constexpr std::array<QRect, 2> kElectrodeDiscs = {{{274, 217, 7, 7}, {330, 217, 7, 7}}};

constexpr QRect kCaptionBox = {217, 17, 156, 26};
constexpr const char *kCaption[] = {"Dans ce modèle, les 5 neurones", "ont la même force ..."};

QPointF pixelCentre(QPoint p) { return {p.x() + 0.5, p.y() + 0.5}; }

double ellipseRadius(double rx, double ry, double angle)
{
    const double c = std::cos(angle) / rx;
    const double s = std::sin(angle) / ry;
    return 1.0 / std::sqrt(c * c + s * s);
}

double angleBetween(double a, double b)
{
    double d = std::fmod(a - b, 2 * kPi);
    if (d > kPi)
        d -= 2 * kPi;
    if (d < -kPi)
        d += 2 * kPi;
    return std::abs(d);
}

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double deg) { return deg * kPi / 180.0; }

double directionDeg(QPointF from, QPointF to)
{
    return degrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

// The reach that brings a lobe's tip to a given point.
double reachTo(const Span &body, QPointF target)
{
    const QPointF c = body.centre();
    const double angle = std::atan2(target.y() - c.y(), target.x() - c.x());
    return std::hypot(target.x() - c.x(), target.y() - c.y()) - ellipseRadius(body.rx(), body.ry(), angle);
}

// offset: pixels added to the radius all round, to draw an outline as the
// difference of two fills, which costs far less than stroking the curve.
QPolygonF starOutline(const Span &body, const std::vector<Lobe> &lobes, double offset)
{
    constexpr int kSamples = 360;
    const QPointF c = body.centre();
    QPolygonF outline;
    outline.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double angle = 2 * kPi * i / kSamples;
        double r = ellipseRadius(body.rx(), body.ry(), angle) + offset;
        for (const Lobe &lobe : lobes) {
            const double halfWidth = radians(lobe.halfWidthDeg);
            const double d = angleBetween(angle, radians(lobe.angleDeg));
            if (d < halfWidth)
                r += lobe.reach * std::pow(1.0 - d / halfWidth, lobe.sharpness);
        }
        outline << QPointF(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
    }
    return outline;
}

constexpr double kOutlineHalfWidth = 0.625;

void paintCell(QPainter &painter, const Span &body, const std::vector<Lobe> &lobes, QPointF nucleus,
    double nucleusRx, double nucleusRy)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(starOutline(body, lobes, kOutlineHalfWidth));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(starOutline(body, lobes, -kOutlineHalfWidth));
    painter.setBrush(Qt::black);
    painter.drawEllipse(nucleus, nucleusRx, nucleusRy);
}

void paintPresynaptic(QPainter &painter, const Presynaptic &neuron, QPoint axonStart)
{
    const QPointF c = neuron.body.centre();
    const double axonDeg = directionDeg(c, pixelCentre(axonStart));
    std::vector<Lobe> lobes;
    // The hillock narrows to the axon's first pixel.
    lobes.push_back({axonDeg, reachTo(neuron.body, pixelCentre(axonStart)), 26, 1.6});
    for (std::size_t i = 0; i < neuron.dendriteAnglesFromAxon.size(); ++i)
        lobes.push_back({axonDeg + neuron.dendriteAnglesFromAxon[i], neuron.dendriteReach[i], 17, 2.2});
    // The nucleus sits a little away from the hillock, as in a drawing from life.
    const QPointF nucleus = c - 2.0 * QPointF(std::cos(radians(axonDeg)), std::sin(radians(axonDeg)));
    paintCell(painter, neuron.body, lobes, nucleus, 4.2, 3.7);
}

QPointF boutonCentre(std::size_t n) { return pixelCentre(axonEnd(n)); }

void paintMotoneuron(QPainter &painter)
{
    const QPointF c = kMotoneuron.centre();
    std::vector<Lobe> lobes;
    lobes.push_back({directionDeg(c, pixelCentre({kMotorAxonFirstX, kMotorAxonRow})),
        reachTo(kMotoneuron, pixelCentre({kMotorAxonFirstX, kMotorAxonRow})), 30, 1.4});
    // Dendrites point away from the synapses and from the electrode under the cell body.
    for (const Lobe &dendrite :
        {Lobe{-137, 9, 14, 2.2}, Lobe{-62, 9, 15, 2.2}, Lobe{-28, 7, 13, 2.2}, Lobe{36, 7, 13, 2.2}})
        lobes.push_back(dendrite);
    // Each synapse lands on a low mound of the membrane that meets its bouton.
    for (std::size_t n = 0; n < kPresynapticCount; ++n) {
        const QPointF b = boutonCentre(n);
        const double reach = std::max(0.0, reachTo(kMotoneuron, b) - kBoutonAcross + 1.2);
        lobes.push_back({directionDeg(c, b), reach, 16, 1.0});
    }
    paintCell(painter, kMotoneuron, lobes, kMotoneuronNucleus, 5.6, 5.0);
}

void paintBoutons(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (std::size_t n = 0; n < kPresynapticCount; ++n) {
        const QPointF end = boutonCentre(n);
        const QPointF start = pixelCentre(axonStart(n));
        painter.save();
        painter.translate(end);
        painter.rotate(directionDeg(start, end));
        painter.drawEllipse(QPointF(0, 0), kBoutonAlong, kBoutonAcross);
        painter.restore();
    }
}

// The largest size at which both lines fit the caption's box in Liberation
// Sans (and so in Arial, whose metrics it shares).
constexpr int kCaptionPixelSize = 10;

void paintCaption(QPainter &painter)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kCaptionPixelSize);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    int baseline = kCaptionBox.top() + metrics.ascent();
    for (const char *line : kCaption) {
        painter.drawText(QPoint(kCaptionBox.left(), baseline), QString::fromUtf8(line));
        baseline += metrics.height();
    }
}

// Everything with curves and text, drawn smooth by Qt, then brought back to
// the four neutral colours of the picture.
void paintSmoothLayer(Canvas &canvas)
{
    QImage layer(canvas.width(), canvas.height(), QImage::Format_RGB32);
    layer.fill(Qt::white);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (std::size_t n = 0; n < kPresynaptic.size(); ++n)
            paintPresynaptic(painter, kPresynaptic[n], axonStart(n));
        paintMotoneuron(painter);
        paintBoutons(painter);
        paintCaption(painter);
    }
    // The layer holds greys only, so the nearest of the four is a matter of
    // thresholds halfway between them.
    const sim::PaletteIndex silver = sim::nearestPaletteIndex(colors::silver);
    const sim::PaletteIndex grey = sim::nearestPaletteIndex(colors::grey);
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const int level = qGray(row[x]);
            if (level >= 224)
                continue; // already white
            canvas.setPixel(x, y, level >= 160 ? silver : level >= 64 ? grey : sim::kBlackIndex);
        }
    }
}

int darkness(sim::PaletteIndex index)
{
    switch (index) {
    case sim::kWhiteIndex: return 0;
    case 8: return 1; // silver
    case 7: return 2; // grey
    case sim::kBlackIndex: return 3;
    default: return 4; // a colour: leave it
    }
}

// Ink only ever darkens what is there, so crossing lines and a line meeting a
// cell's outline keep their black.
void darken(Canvas &canvas, int x, int y, Rgb shade)
{
    const sim::PaletteIndex ink = sim::nearestPaletteIndex(shade);
    if (darkness(ink) > darkness(canvas.pixel(x, y)))
        canvas.setPixel(x, y, ink);
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// A line two pixels wide in coverage terms: its Bresenham pixels black, the
// pixels it half covers grey, those it grazes silver. From a to b inclusive.
void drawSmoothLine(Canvas &canvas, QPoint a, QPoint b)
{
    const int left = std::min(a.x(), b.x()) - 2;
    const int right = std::max(a.x(), b.x()) + 2;
    const int top = std::min(a.y(), b.y()) - 2;
    const int bottom = std::max(a.y(), b.y()) + 2;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double coverage = std::clamp(1.5 - distanceToSegment(QPointF(x, y), a, b), 0.0, 1.0);
            if (coverage >= 0.45)
                darken(canvas, x, y, colors::grey);
            else if (coverage >= 0.15)
                darken(canvas, x, y, colors::silver);
        }
    }
    Canvas::PenState savedPen = canvas.Pen;
    canvas.Pen = {colors::black, sim::PenMode::pmCopy};
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
    canvas.setPixel(b.x(), b.y(), sim::kBlackIndex);
    canvas.Pen = savedPen;
}

void drawAxons(Canvas &canvas)
{
    for (std::size_t n = 0; n < kPresynapticCount; ++n)
        drawSmoothLine(canvas, axonStart(n), axonEnd(n));

    for (int x = kMotorAxonFirstX; x <= kMotorAxonLastX; ++x) {
        darken(canvas, x, kMotorAxonRow - 1, colors::grey);
        darken(canvas, x, kMotorAxonRow + 1, colors::grey);
        canvas.setPixel(x, kMotorAxonRow, sim::kBlackIndex);
    }
    for (int y = kAxonBar.top(); y <= kAxonBar.bottom(); ++y)
        for (int x = kAxonBar.left(); x <= kAxonBar.right(); ++x)
            canvas.setPixel(x, y, sim::kBlackIndex);
}

void drawElectrodes(Canvas &canvas)
{
    const sim::PaletteIndex red = sim::nearestPaletteIndex(colors::red);
    for (const RedRect &bar : kRedBars)
        for (int y = bar.y0; y <= bar.y1; ++y)
            for (int x = bar.x0; x <= bar.x1; ++x)
                canvas.setPixel(x, y, red);
    Canvas::PenState savedPen = canvas.Pen;
    canvas.Pen = {colors::red, sim::PenMode::pmCopy};
    canvas.Brush.Color = colors::red;
    for (const QRect &disc : kElectrodeDiscs)
        canvas.Ellipse(disc.left(), disc.top(), disc.right() + 1, disc.bottom() + 1);
    canvas.Pen = savedPen;
    canvas.Brush.Color = colors::white;
}

} // namespace

sim::Canvas scenePicture()
{
    Canvas canvas(sim::kSceneWidth, sim::kSceneHeight);
    paintSmoothLayer(canvas);
    drawAxons(canvas);
    drawElectrodes(canvas);
    canvas.takeDamage();
    return canvas;
}

} // namespace assets::drawing
