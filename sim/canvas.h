// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"
#include "geometry.h"

#include <vector>

namespace sim {

enum class PenMode {
    pmCopy, // paints in the pen and brush colours
    pmNot, // complements every covered pixel, whatever the colours
};

// A picture in the sixteen-colour palette, held as one palette index per pixel
// (row-major, stride = width), with the few drawing verbs the scene needs.
//
// Every verb decides first which pixels it covers, and then touches each of
// them exactly once. That is what makes the inverting pen reversible: the same
// call made twice restores every pixel, outline and interior alike.
class Canvas {
public:
    struct PenState {
        Rgb Color = colors::black;
        PenMode Mode = PenMode::pmCopy;
    };
    struct BrushState {
        Rgb Color = colors::white;
    };

    // 0 <= width, height
    Canvas(int width, int height, PaletteIndex fill = kWhiteIndex);
    // A picture given row by row; pixels.size() == width * height.
    Canvas(int width, int height, std::vector<PaletteIndex> pixels);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const PaletteIndex *bits() const { return m_pixels.data(); }

    // Outside the picture reads as white and writes are dropped.
    PaletteIndex pixel(int x, int y) const;
    Rgb pixelColor(int x, int y) const { return kPalette16[pixel(x, y)]; }
    void setPixel(int x, int y, PaletteIndex index);

    PenState Pen;
    BrushState Brush;

    void MoveTo(int x, int y);
    // A one-pixel line from the current position up to, not including, (x, y),
    // which becomes the current position.
    void LineTo(int x, int y);
    // The ellipse inscribed in the rectangle, right and bottom edges excluded:
    // its boundary pixels in the pen colour, the rest in the brush colour.
    void Ellipse(int x1, int y1, int x2, int y2);

    Point penPosition() const { return m_position; }

    // The bounding rectangle of the pixels changed since the last call.
    Rect takeDamage();

    friend bool operator==(const Canvas &, const Canvas &);

private:
    void plot(int x, int y, PaletteIndex copyIndex);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width;
    int m_height;
    std::vector<PaletteIndex> m_pixels;
    Point m_position;
    Rect m_damage;
};

} // namespace sim
