// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scopescreens.h"

#include "drawing.h"
#include "scopetraces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace assets::drawing {

namespace {

using sim::kTraceFirstX;
using sim::ScopePicture;
using sim::traceRow;

// Indices into the two-entry colour table that scopeScreen sets. Their values must match the order
// of that table.
constexpr uchar kBlack = 0;
constexpr uchar kWhite = 1;

// Dots fall on columns 0, 4, 8 and so on up to 236, so each graticule line has 60 of them.
constexpr int kGridDotSpacing = 4;
constexpr int kGridLastX = 236;
constexpr int kLabelLeft = 3;

// A small readout face, five columns by nine rows, for the graticule's labels.
struct Glyph {
    char character;
    int width;
    // Top to bottom, with '#' for a lit pixel. The blank's rows are empty strings, so only its
    // width counts.
    std::array<std::string_view, 9> rows;
};

constexpr std::array<Glyph, 11> kFace = {{
    {'0', 5, {".###.", "#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#", ".###."}},
    {'1', 5, {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'2', 5, {".###.", "#...#", "....#", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'4', 5, {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#."}},
    {'6', 5, {"..##.", ".#...", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."}},
    {'8', 5, {".###.", "#...#", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'m', 5, {".....", ".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {'V', 5, {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", ".#.#.", "..#..", "..#.."}},
    {'+', 5, {".....", ".....", "..#..", "..#..", "#####", "..#..", "..#..", ".....", "....."}},
    {'-', 4, {"....", "....", "....", "....", "####", "....", "....", "....", "...."}},
    {' ', 2, {"", "", "", "", "", "", "", "", ""}},
}};

const Glyph &glyphFor(char c)
{
    // The search result is dereferenced directly, so labels may use only characters listed in
    // kFace. Add the entry before using a new character.
    return *std::find_if(kFace.begin(), kFace.end(), [c](const Glyph &g) { return g.character == c; });
}

int textWidth(std::string_view text)
{
    // Each glyph brings one blank column after it, and the last one is taken off at the end: "80"
    // gives 6 + 6 - 1 = 11.
    int width = 0;
    for (char c : text)
        width += glyphFor(c).width + 1;
    return width - 1;
}

void drawLabel(QImage &screen, std::string_view text, int centreRow)
{
    // Row 4 is the middle of the nine, so a label centred on row 50 covers rows 46 to 54.
    const int top = centreRow - 4;
    int x = kLabelLeft;
    // A black margin keeps the label clear of the dotted line it sits on.
    for (int y = top - 1; y <= top + 9; ++y)
        for (int cx = 0; cx <= x + textWidth(text); ++cx)
            screen.setPixel(cx, y, kBlack);
    for (char c : text) {
        const Glyph &g = glyphFor(c);
        for (int r = 0; r < 9; ++r)
            for (int col = 0; col < int(g.rows[std::size_t(r)].size()); ++col)
                if (g.rows[std::size_t(r)][std::size_t(col)] == '#')
                    screen.setPixel(x + col, top + r, kWhite);
        x += g.width + 1;
    }
}

} // namespace

QImage scopeScreen(ScopePicture picture)
{
    QImage screen(kScopeWidth, kScopeHeight, QImage::Format_Indexed8);
    // On an indexed image setPixel takes an index, which must exist in the table, so the table is
    // set before anything is plotted.
    screen.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    screen.fill(kBlack);

    for (const sim::GraticuleLine &line : sim::kGraticule)
        for (int x = 0; x <= kGridLastX; x += kGridDotSpacing)
            screen.setPixel(x, line.row, kWhite);
    // Labels wait until all the dots are down, because their black margins must erase dots already
    // drawn.
    for (const sim::GraticuleLine &line : sim::kGraticule)
        drawLabel(screen, line.label, line.row);

    if (picture == ScopePicture::Oscivide)
        return screen;

    // Where the trace jumps by more than a row from one column to the next, the
    // run between is filled in, so that the line never breaks.
    int previous = -1;
    for (int x = kTraceFirstX; x < kScopeWidth; ++x) {
        const int row = int(std::lround(traceRow(picture, x)));
        if (previous >= 0 && row != previous) {
            // The gap is filled in the current column: going from row 50 to row 54 lights 51, 52
            // and 53 here, then 54 below.
            const int step = row > previous ? 1 : -1;
            for (int r = previous + step; r != row; r += step)
                screen.setPixel(x, r, kWhite);
        }
        screen.setPixel(x, row, kWhite);
        previous = row;
    }
    return screen;
}

} // namespace assets::drawing
