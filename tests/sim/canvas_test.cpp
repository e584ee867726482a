// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>
#include <tuple>
#include <utility>

using sim::Canvas;
using sim::PaletteIndex;
using sim::PenMode;
namespace colors = sim::colors;

namespace sim {
// A point as the table writes it, so that a test's name and message show it.
void PrintTo(Point p, std::ostream *os) { *os << '(' << p.x << ", " << p.y << ')'; }
} // namespace sim

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Compares palette indices with kWhiteIndex, so whatever was drawn in white does not show in the
// set. The tests that take the result as the footprint of a figure therefore start from a new
// canvas, expected to be entirely white, and draw in other colours.
PixelSet pixelsNotWhite(const Canvas &canvas)
{
    PixelSet set;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != sim::kWhiteIndex)
                set.insert({x, y});
    return set;
}

// The same size and seed give the same picture on each call, because the output of std::mt19937 is
// fixed by the standard and the pixels are filled row by row. The remainder by 16 keeps each index
// within the palette, 0 to 15.
Canvas noiseCanvas(int width, int height, unsigned seed)
{
    Canvas canvas(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.setPixel(x, y, PaletteIndex(random() % 16));
    return canvas;
}

} // namespace

// Each pair is checked both ways, going from colour to nearest index to complement and back to a
// colour. The last loop requires each palette entry to be its own nearest match, which fails if
// two entries hold the same colour, since one index would then answer for both.
TEST(PaletteTest, complementPairsTheColoursTheSceneReliesOn)
{
    const std::pair<sim::Rgb, sim::Rgb> pairs[] = {
        {colors::black, colors::white},
        {colors::red, colors::teal},
        {colors::grey, colors::silver},
        {colors::lime, colors::purple},
    };
    for (const auto &[a, b] : pairs) {
        EXPECT_EQ(sim::kPalette16[sim::complementIndex(sim::nearestPaletteIndex(a))], b);
        EXPECT_EQ(sim::kPalette16[sim::complementIndex(sim::nearestPaletteIndex(b))], a);
    }
    for (PaletteIndex i = 0; i < 16; ++i)
        EXPECT_EQ(sim::nearestPaletteIndex(sim::kPalette16[i]), i);
}

class LineTest : public testing::TestWithParam<std::tuple<sim::Point, sim::Point, PixelSet>> { };

// The expected set is compared whole, so a missing pixel and an extra one both fail. The pen must
// end on the end point even though that pixel is left undrawn, which is what lets a following
// LineTo continue from it.
TEST_P(LineTest, coversFromTheStartUpToButNotIncludingTheEnd)
{
    const auto &[from, to, expected] = GetParam();
    Canvas canvas(20, 20);
    canvas.Pen.Color = colors::red;
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    EXPECT_EQ(pixelsNotWhite(canvas), expected);
    EXPECT_EQ(canvas.penPosition(), to);
}

// Swapping the ends of a line changes the pixels: from x 2 to 6 it covers 2 to 5, from 6 to 2 it
// covers 6 to 3. On the slope from (0, 0) to (4, 2) the exact heights at x 1 and 3 are 0.5 and
// 1.5, and both go to the larger y. A line of no length draws nothing.
INSTANTIATE_TEST_SUITE_P(Lines, LineTest,
    testing::Values(
        std::make_tuple(sim::Point{2, 3}, sim::Point{6, 3}, PixelSet{{2, 3}, {3, 3}, {4, 3}, {5, 3}}),
        std::make_tuple(sim::Point{6, 3}, sim::Point{2, 3}, PixelSet{{6, 3}, {5, 3}, {4, 3}, {3, 3}}),
        std::make_tuple(sim::Point{4, 1}, sim::Point{4, 4}, PixelSet{{4, 1}, {4, 2}, {4, 3}}),
        std::make_tuple(sim::Point{1, 1}, sim::Point{4, 4}, PixelSet{{1, 1}, {2, 2}, {3, 3}}),
        std::make_tuple(sim::Point{0, 0}, sim::Point{4, 2}, PixelSet{{0, 0}, {1, 1}, {2, 1}, {3, 2}}),
        std::make_tuple(sim::Point{5, 5}, sim::Point{5, 5}, PixelSet{})));

TEST(LineTest, consecutiveLinesShareOnlyTheirJoint)
{
    Canvas canvas(20, 20);
    canvas.Pen.Mode = PenMode::pmNot;
    canvas.MoveTo(1, 1);
    canvas.LineTo(10, 1);
    canvas.LineTo(10, 8);
    // The joint is drawn once, by the second line; nothing is inverted twice.
    EXPECT_EQ(canvas.pixel(10, 1), sim::kBlackIndex);
    // The first line covers x 1 to 9 on row 1, the second y 1 to 7 in column 10. A joint inverted
    // twice would be white again and missing from the count.
    EXPECT_EQ(pixelsNotWhite(canvas).size(), 9u + 7u);
}

TEST(EllipseTest, fillsWithTheBrushOutlinesWithThePenAndExcludesRightAndBottom)
{
    Canvas canvas(40, 40);
    canvas.Pen.Color = colors::red;
    canvas.Brush.Color = colors::lime;
    canvas.Ellipse(8, 10, 24, 26);

    const PixelSet covered = pixelsNotWhite(canvas);
    // The starting values lie outside the 40 by 40 picture, so the first covered pixel replaces
    // them. If nothing were covered they would stay as they are and the four bounds below would
    // fail.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (const auto &[x, y] : covered) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        // Symmetric about the rectangle's centre.
        EXPECT_TRUE(covered.contains({8 + 23 - x, y}));
        // The mirror image is the sum of the first and last covered coordinates minus the current
        // one: column 8 pairs with 23, row 10 with 25. Using the excluded bounds 24 and 26 instead
        // would shift the mirror by one pixel.
        EXPECT_TRUE(covered.contains({x, 10 + 25 - y}));
    }
    EXPECT_EQ(minX, 8);
    EXPECT_EQ(maxX, 23);
    EXPECT_EQ(minY, 10);
    EXPECT_EQ(maxY, 25);

    EXPECT_EQ(canvas.pixelColor(16, 18), colors::lime);
    EXPECT_EQ(canvas.pixelColor(8, 18), colors::red);
    EXPECT_EQ(canvas.pixelColor(16, 10), colors::red);
    EXPECT_EQ(canvas.pixelColor(23, 17), colors::red);
    EXPECT_EQ(canvas.pixelColor(16, 25), colors::red);
    // Every outline pixel touches the outside; no lime pixel does.
    for (const auto &[x, y] : covered) {
        // A pixel is on the edge when one of its four direct neighbours is uncovered. Diagonal
        // neighbours do not count, so a pixel that meets the outside just at a corner is expected
        // to have the brush colour.
        const bool edge = !covered.contains({x - 1, y}) || !covered.contains({x + 1, y})
            || !covered.contains({x, y - 1}) || !covered.contains({x, y + 1});
        EXPECT_EQ(canvas.pixelColor(x, y), edge ? colors::red : colors::lime) << x << "," << y;
    }
}

// The pen and brush colours are set to red and lime in both canvases, yet under pmNot the result
// must be black: the inverted value depends on the pixel already there, not on the colours chosen.
TEST(EllipseTest, invertingCoversEveryPixelOnceSoTheFigureShowsSolidAndUndoesItself)
{
    Canvas plain(40, 40);
    plain.Pen.Color = colors::red;
    plain.Brush.Color = colors::lime;
    plain.Ellipse(4, 4, 16, 16);
    const PixelSet footprint = pixelsNotWhite(plain);

    Canvas canvas(40, 40);
    canvas.Pen.Mode = PenMode::pmNot;
    canvas.Pen.Color = colors::red;
    canvas.Brush.Color = colors::lime;
    canvas.Ellipse(4, 4, 16, 16);
    // Same pixels as the painting call, each turned from white to black: no ring
    // where an outline would have inverted the fill a second time.
    EXPECT_EQ(pixelsNotWhite(canvas), footprint);
    for (const auto &[x, y] : footprint)
        EXPECT_EQ(canvas.pixel(x, y), sim::kBlackIndex);

    canvas.Ellipse(4, 4, 16, 16);
    // The canvas still has pmNot and its own colours here, so it can equal a new one only if the
    // comparison looks at the picture and leaves the pen and brush out.
    EXPECT_EQ(canvas, Canvas(40, 40));
}

// The figures span columns 10 to 21 and 21 to 32, so they meet in column 21. The first is taken
// away while the second still lies over it; this works because inverting a pixel an even number of
// times restores it, in whatever order the calls come.
TEST(EllipseTest, overlappingInvertedFiguresAreRestoredInEitherOrder)
{
    const Canvas before = noiseCanvas(60, 30, 7);
    Canvas canvas = before;
    canvas.Pen.Mode = PenMode::pmNot;
    canvas.Ellipse(10, 6, 22, 18);
    canvas.Ellipse(21, 5, 33, 17); // overlaps the first
    canvas.Ellipse(10, 6, 22, 18);
    canvas.Ellipse(21, 5, 33, 17);
    EXPECT_EQ(canvas, before);
}

// A rectangle whose left and right are equal has no column to cover, as the right one is excluded.
// Corners given in reverse are expected to be put in order first, so that the same sides are
// excluded.
TEST(EllipseTest, aDegenerateOrReversedRectangle)
{
    Canvas canvas(20, 20);
    canvas.Ellipse(5, 5, 5, 12);
    EXPECT_TRUE(pixelsNotWhite(canvas).empty());

    Canvas forward(20, 20);
    Canvas reversed(20, 20);
    forward.Ellipse(2, 3, 12, 9);
    reversed.Ellipse(12, 9, 2, 3);
    EXPECT_EQ(forward, reversed);
}

TEST(CanvasTest, drawingOffThePictureIsClippedAndDamageBoundsTheChanges)
{
    Canvas canvas(10, 10);
    canvas.Pen.Color = colors::black;
    canvas.MoveTo(-5, 2);
    canvas.LineTo(15, 2);
    EXPECT_EQ(canvas.pixel(0, 2), sim::kBlackIndex);
    EXPECT_EQ(canvas.pixel(9, 2), sim::kBlackIndex);
    // The line runs from x -5 to 14 but damage holds just the part on the picture: from column 0,
    // row 2, 10 wide and 1 high. Taking the damage also resets it, hence the empty rectangle from
    // the second call.
    EXPECT_EQ(canvas.takeDamage(), (sim::Rect{0, 2, 10, 1}));
    EXPECT_TRUE(canvas.takeDamage().isEmpty());

    canvas.MoveTo(0, 2);
    canvas.LineTo(5, 2); // already black: nothing changes
    EXPECT_TRUE(canvas.takeDamage().isEmpty());
}
