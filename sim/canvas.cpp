// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace sim {

// Draws lines and ellipses into a grid of palette indices. LineTo and Ellipse choose the pixels
// and pass each to plot, which applies the pen mode and ends in setPixel, where clipping and
// damage tracking happen. LineTo starts where the last MoveTo or LineTo ended, and takeDamage
// hands over the changed area and empties it.
Canvas::Canvas(int width, int height, PaletteIndex fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::size_t(width) * std::size_t(height), fill)
{
}

Canvas::Canvas(int width, int height, std::vector<PaletteIndex> pixels)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::move(pixels))
{
    // Checked on the member, since the move has emptied the parameter.
    if (m_pixels.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("Canvas: the pixels do not fill the picture");
}

PaletteIndex Canvas::pixel(int x, int y) const
{
    if (!inside(x, y))
        return kWhiteIndex;
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

void Canvas::setPixel(int x, int y, PaletteIndex index)
{
    if (!inside(x, y))
        return;
    PaletteIndex &slot = m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
    // An unchanged pixel must not widen the damage rectangle.
    if (slot == index)
        return;
    slot = index;
    m_damage = united(m_damage, {x, y, 1, 1});
}

void Canvas::plot(int x, int y, PaletteIndex copyIndex)
{
    if (Pen.Mode == PenMode::pmNot)
        setPixel(x, y, complementIndex(pixel(x, y)));
    else
        setPixel(x, y, copyIndex);
}

void Canvas::MoveTo(int x, int y) { m_position = {x, y}; }

void Canvas::LineTo(int x, int y)
{
    // Bresenham, stopping one pixel short of the end point: each pixel of the
    // line is visited once, so an inverting line is its own inverse.
    const PaletteIndex ink = nearestPaletteIndex(Pen.Color);
    int cx = m_position.x;
    int cy = m_position.y;
    const int dx = std::abs(x - cx);
    // Negative, so that one error term serves both axes. From (0,0) to (3,1) error starts at 2 and
    // the line plots (0,0), (1,0) and (2,1).
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        plot(cx, cy, ink);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cx += sx;
        }
        if (doubled <= dx) {
            error += dx;
            cy += sy;
        }
    }
    m_position = {x, y};
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // 64-bit because of the fourth-degree products below: a 216 by 216 box gives 2,176,782,336,
    // past a 32-bit int.
    const long long w = x2 - x1;
    const long long h = y2 - y1;
    if (w == 0 || h == 0)
        return;

    // A pixel belongs to the ellipse when its centre does. Working in doubled
    // coordinates keeps the test exact in integers.
    auto covered = [&](int x, int y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2)
            return false;
        // In a 4 by 4 box at the origin, pixel (0,0) gives 288 > 256 and is left out, while (1,0)
        // gives 160 and is covered.
        const long long px = 2LL * x + 1 - (x1 + x2);
        const long long py = 2LL * y + 1 - (y1 + y2);
        return px * px * h * h + py * py * w * w <= w * w * h * h;
    };

    const PaletteIndex penIndex = nearestPaletteIndex(Pen.Color);
    const PaletteIndex brushIndex = nearestPaletteIndex(Brush.Color);
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (!covered(x, y))
                continue;
            const bool boundary
                = !covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) || !covered(x, y + 1);
            plot(x, y, boundary ? penIndex : brushIndex);
        }
    }
}

Rect Canvas::takeDamage() { return std::exchange(m_damage, Rect{}); }

bool operator==(const Canvas &a, const Canvas &b)
{
    // Pen, brush, position and pending damage do not count, only the picture.
    return a.m_width == b.m_width && a.m_height == b.m_height && a.m_pixels == b.m_pixels;
}

} // namespace sim
