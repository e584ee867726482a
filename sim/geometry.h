// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace sim {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// Left, top, width, height; the right and bottom edges are excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const
    {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect united(Rect a, Rect b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const int left = a.left < b.left ? a.left : b.left;
    const int top = a.top < b.top ? a.top : b.top;
    const int right = a.right() > b.right() ? a.right() : b.right();
    const int bottom = a.bottom() > b.bottom() ? a.bottom() : b.bottom();
    return {left, top, right - left, bottom - top};
}

inline constexpr int kNeuronCount = 5;

// Where the scene's components sit in the white scene panel. The model reads
// these from its window; the window lays itself out from this same table.
struct SceneGeometry {
    Point image1; // the scene picture's top left
    Rect elect; // electrode hotspot
    Rect shapeElec; // oscilloscope electrode input marker
    std::array<Rect, kNeuronCount> neurons; // Shape1 .. Shape5
    Rect shapeMoton; // motoneuron hotspot
};

inline constexpr SceneGeometry kSceneGeometry = {
    {8, 8},
    {280, 176, 65, 57},
    {304, 256, 9, 9},
    {{{88, 40, 41, 33}, {88, 96, 41, 41}, {88, 152, 41, 49}, {96, 208, 41, 41}, {112, 264, 41, 41}}},
    {256, 144, 49, 49},
};

inline constexpr int kSceneWidth = 411;
inline constexpr int kSceneHeight = 336;

// The ends of the six paths a run moves its dots along, in the scene picture's
// pixels. The model builds its path tables from them and the picture draws its
// axons through them, so a moved end moves both. Path 0 is the motoneuron's
// axon, from its cell body to the muscle; path n (1 to 5) is the axon of
// neuron n, from the neuron to its synapse on the motoneuron.
struct PathEnds {
    Point start;
    Point end;
};

inline constexpr int kPathCount = 6;

inline constexpr std::array<PathEnds, kPathCount> kPathEnds = {{
    {{294, 164}, {406, 163}},
    {{117, 60}, {267, 141}},
    {{123, 116}, {250, 157}},
    {{126, 169}, {247, 168}},
    {{126, 214}, {255, 179}},
    {{139, 261}, {266, 180}},
}};

} // namespace sim
