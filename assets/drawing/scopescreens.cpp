// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scopescreens.h"

#include "drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace assets::drawing {

namespace {

using sim::ScopePicture;

constexpr uchar kBlack = 0;
constexpr uchar kWhite = 1;

// About one row per millivolt; -70 mV, the resting potential, is row 112.
struct GridLine {
    int row;
    std::string_view label;
};
constexpr std::array<GridLine, 7> kGrid = {{
    {20, "+20 mV"},
    {41, "0"},
    {61, "-20"},
    {80, "-40"},
    {101, "-60"},
    {121, "-80"},
    {140, "-100 mV"},
}};
constexpr int kGridDotSpacing = 4;
constexpr int kGridLastX = 236;
constexpr int kLabelLeft = 3;

// A small readout face, five columns by nine rows, for the graticule's labels.
struct Glyph {
    char character;
    int width;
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
    return *std::find_if(kFace.begin(), kFace.end(), [c](const Glyph &g) { return g.character == c; });
}

int textWidth(std::string_view text)
{
    int width = 0;
    for (char c : text)
        width += glyphFor(c).width + 1;
    return width - 1;
}

void drawLabel(QImage &screen, std::string_view text, int centreRow)
{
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

// A postsynaptic potential: a smooth rise from the onset to its peak and a
// slower decay back to rest, the shape of a gamma function t^k e^(-kt).
double postsynaptic(double x, double onset, double peakX, double amplitudeRows, double k)
{
    if (x <= onset)
        return 0.0;
    const double t = (x - onset) / (peakX - onset);
    return amplitudeRows * std::pow(t * std::exp(1.0 - t), k);
}

// Monotone cubic interpolation through control points (Fritsch and Carlson):
// smooth, and never overshooting a peak or a trough given as a point.
class MonotoneCurve {
public:
    struct Knot {
        double x, row;
    };
    explicit MonotoneCurve(std::vector<Knot> knots)
        : m_knots(std::move(knots))
    {
        const std::size_t n = m_knots.size();
        std::vector<double> secant(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i)
            secant[i] = (m_knots[i + 1].row - m_knots[i].row) / (m_knots[i + 1].x - m_knots[i].x);
        m_slope.assign(n, 0.0);
        for (std::size_t i = 1; i + 1 < n; ++i)
            if (secant[i - 1] * secant[i] > 0)
                m_slope[i] = 3 * (secant[i - 1] + secant[i])
                    / ((2 * secant[i] + secant[i - 1]) / secant[i - 1]
                        + (secant[i] + 2 * secant[i - 1]) / secant[i]);
    }

    double operator()(double x) const
    {
        if (x <= m_knots.front().x)
            return m_knots.front().row;
        if (x >= m_knots.back().x)
            return m_knots.back().row;
        std::size_t i = 0;
        while (x > m_knots[i + 1].x)
            ++i;
        const double h = m_knots[i + 1].x - m_knots[i].x;
        const double t = (x - m_knots[i].x) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * m_knots[i].row + (t3 - 2 * t2 + t) * h * m_slope[i]
            + (-2 * t3 + 3 * t2) * m_knots[i + 1].row + (t3 - t2) * h * m_slope[i + 1];
    }

private:
    std::vector<Knot> m_knots;
    std::vector<double> m_slope;
};

// Recorded at the cell body, above threshold: the EPSP's fast rise, its slow
// climb to threshold, the spike, the undershoot and a late, faint overshoot
// of rest as the potassium current dies away.
const MonotoneCurve &somaActionPotential()
{
    static const MonotoneCurve curve({
        {20, 112},
        {82, 112},
        {83, 100},
        {84, 90},
        {87, 84.5},
        {91, 80.5},
        {97, 76},
        {100, 66},
        {102.5, 40},
        {105, 14},
        {107, 7},
        {109, 16},
        {111.5, 50},
        {114, 95},
        {117, 118},
        {121, 118},
        {125, 116.4},
        {130, 114.2},
        {137, 112},
        {141, 112},
        {142, 111},
        {149, 111},
        {150, 112},
        {239, 112},
    });
    return curve;
}

// Recorded on the axon: the spike alone, arriving from the cell body.
const MonotoneCurve &axonActionPotential()
{
    static const MonotoneCurve curve({
        {20, 112},
        {84, 112},
        {92, 110.5},
        {98, 106.5},
        {100.5, 92},
        {102.5, 50},
        {105, 7},
        {107.5, 22},
        {110.5, 72},
        {113, 106},
        {116, 118},
        {120, 117},
        {126, 114.5},
        {136, 112},
        {239, 112},
    });
    return curve;
}

// The row of the trace at column x of a screen; kRestingRow where it is flat.
// Oscivide has no trace: it gives -1.
double traceRow(ScopePicture picture, double x)
{
    switch (picture) {
    case ScopePicture::Oscivide: return -1;
    case ScopePicture::Osci0: return kRestingRow;
    case ScopePicture::Osci_1: return kRestingRow + postsynaptic(x, 82, 104, 3.3, 6.0);
    case ScopePicture::Osci_2: return kRestingRow + postsynaptic(x, 82, 102, 4.45, 1.6);
    case ScopePicture::Osci_3: return kRestingRow + postsynaptic(x, 82, 100, 7.2, 1.6);
    case ScopePicture::Osci1: return kRestingRow - postsynaptic(x, 82, 100, 15.0, 1.7);
    case ScopePicture::Osci2: return kRestingRow - postsynaptic(x, 82, 104, 30.0, 2.3);
    case ScopePicture::Osci3: return somaActionPotential()(x);
    case ScopePicture::OsciPA: return axonActionPotential()(x);
    }
    return -1;
}

} // namespace

QImage scopeScreen(ScopePicture picture)
{
    QImage screen(kScopeWidth, kScopeHeight, QImage::Format_Indexed8);
    screen.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    screen.fill(kBlack);

    for (const GridLine &line : kGrid)
        for (int x = 0; x <= kGridLastX; x += kGridDotSpacing)
            screen.setPixel(x, line.row, kWhite);
    for (const GridLine &line : kGrid)
        drawLabel(screen, line.label, line.row);

    if (picture == ScopePicture::Oscivide)
        return screen;

    // Where the trace jumps by more than a row from one column to the next, the
    // run between is filled in, so that the line never breaks.
    int previous = -1;
    for (int x = kTraceFirstX; x < kScopeWidth; ++x) {
        const int row = int(std::lround(traceRow(picture, x)));
        if (previous >= 0 && row != previous) {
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
