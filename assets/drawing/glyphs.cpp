// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs.h"

#include "drawing.h"

#include "color.h"
#include "paletteimage.h"

#include <array>
#include <string_view>

namespace assets::drawing {

namespace {

using Art = std::array<std::string_view, 16>;

// '.' is the glyph's transparent colour.
constexpr Art kDoor = {
    "................",
    "...GGGGGGGGGG...",
    "...GKKKKKKKKG...",
    "...GKMMMMMMKG...",
    "...GKMWWWWMKG...",
    "...GKMWAAWMKG...",
    "...GKMWAAWMKG...",
    "...GKMWWWWMKG...",
    "...GKMMMMMMKG...",
    "...GKMMMMYMKG...",
    "...GKMMMMMMKG...",
    "...GKMMMMMMKG...",
    "...GKMMMMMMKG...",
    "...GKMMMMMMKG...",
    "..GGGGGGGGGGGG..",
    "................",
};

// Each row must hold 16 characters, for build reads columns 0 to 15 with no length check.
constexpr Art kQuestion = {
    ".....KKKKKK.....",
    "...KKYYYYYYKK...",
    "..KYYYYYYYYYYK..",
    ".KYYYYRRRRYYYYK.",
    ".KYYYRRYYRRYYYK.",
    "KYYYYRRYYRRYYYYK",
    "KYYYYYYYYRRYYYYK",
    "KYYYYYYYRRYYYYYK",
    "KYYYYYYRRYYYYYYK",
    "KYYYYYYRRYYYYYYK",
    ".KYYYYYYYYYYYYK.",
    ".KYYYYYRRYYYYYK.",
    "..KYYYYRRYYYYK..",
    "...KKYYYYYYKK...",
    ".....KKKKKK.....",
    "................",
};

constexpr Art kBrush = {
    ".............KK.",
    "............KYYK",
    "...........KYYK.",
    "..........KYYK..",
    ".........KYYK...",
    "........KYYK....",
    ".......KSSK.....",
    "......KSSSK.....",
    ".....KRRRRK.....",
    "....KRRRRRK.....",
    "...KRRRRRK......",
    "..KRRRRRK...K...",
    ".KRRRRKK..K...K.",
    ".KKKKK...K..K...",
    "...K....K.....K.",
    "................",
};

constexpr Art kLightning = {
    "..........RRRRR.",
    ".........RYYYR..",
    "........RYYYR...",
    ".......RYYYR....",
    "......RYYYR.....",
    ".....RYYYYRRRR..",
    "....RYYYYYYYYR..",
    "...RRRRRYYYYR...",
    ".......RYYYR....",
    "......RYYYR.....",
    ".....RYYR.......",
    "....RYYR........",
    "....RYR.........",
    "...RR...........",
    "...R............",
    "................",
};

constexpr sim::PaletteIndex indexOf(sim::Rgb c) { return sim::nearestPaletteIndex(c); }

sim::PaletteIndex colourOf(char c, sim::PaletteIndex transparent)
{
    namespace colors = sim::colors;
    switch (c) {
    case 'K': return indexOf(colors::black);
    case 'W': return indexOf(colors::white);
    case 'M': return indexOf(colors::maroon);
    case 'R': return indexOf(colors::red);
    case 'Y': return indexOf(colors::yellow);
    case 'S': return indexOf(colors::silver);
    case 'G': return indexOf(colors::grey);
    case 'A': return indexOf(colors::aqua);
    // Takes in '.' and also any letter not listed above, so a mistyped letter leaves a hole in the
    // picture.
    default: return transparent;
    }
}

// Weighted brightness in integers; the weights add up to 1000, so a grey keeps its own value. Pure
// red (255, 0, 0) gives 76245 / 1000 = 76.
int luminance(sim::PaletteIndex index)
{
    const sim::Rgb c = sim::kPalette16[index];
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

// The classic greyed look: the dark parts of the image in grey, embossed by a
// white copy one pixel down and to the right; the light parts drop out.
void drawGreyed(QImage &image, int left, sim::PaletteIndex transparent)
{
    // A silver of 192, 192, 192 gives 192 and stays just on the light side, as does a full yellow
    // at 225; a full aqua, at 178, counts as dark.
    constexpr int kDarkBelow = 190;
    const sim::PaletteIndex grey = indexOf(sim::colors::grey);
    const sim::PaletteIndex white = indexOf(sim::colors::white);
    std::array<std::array<bool, 16>, 16> dark{};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const auto index = sim::PaletteIndex(image.pixelIndex(x, y));
            // The transparent index is ruled out first: an olive of 128, 128, 0 has a luminance of
            // 113 and would turn the whole background grey.
            dark[std::size_t(y)][std::size_t(x)] = index != transparent && luminance(index) < kDarkBelow;
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            sim::PaletteIndex out = transparent;
            // Grey wins over the white copy. In the door, the G at column 12 of row 1 puts white
            // at column 13 of row 2, but the sill in row 14 casts none, as row 15 and column 15
            // take no white. The tests for x and y above 0 must come before the lookup, whose
            // index would wrap round.
            if (dark[std::size_t(y)][std::size_t(x)])
                out = grey;
            else if (x > 0 && y > 0 && dark[std::size_t(y - 1)][std::size_t(x - 1)] && x < 15 && y < 15)
                out = white;
            image.setPixel(left + x, y, out);
        }
}

// The normal picture fills columns 0 to 15 and the greyed one, if wanted, columns 16 to 31. The
// transparent index must be a colour the art doesn't use, or those pixels would be taken for
// background.
QImage build(const Art &art, sim::PaletteIndex transparent, bool withGreyed)
{
    QImage image(withGreyed ? 32 : 16, 16, QImage::Format_Indexed8);
    // Set before any pixel, since QImage refuses an index beyond its colour table.
    image.setColorTable(assets::colorTable16());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, colourOf(art[std::size_t(y)][std::size_t(x)], transparent));
    // Comes last because it works from the finished left half.
    if (withGreyed)
        drawGreyed(image, 16, transparent);
    return image;
}

} // namespace

QImage glyph(Glyph which)
{
    // No letter in colourOf stands for olive or purple, so either can mark the background without
    // clashing with the art.
    const sim::PaletteIndex olive = indexOf(sim::colors::olive);
    const sim::PaletteIndex purple = indexOf(sim::colors::purple);
    switch (which) {
    case Glyph::ButSortir: return build(kDoor, olive, true);
    case Glyph::ButHelp: return build(kQuestion, olive, true);
    case Glyph::ButEffacer: return build(kBrush, purple, true);
    case Glyph::ButDepart: return build(kLightning, olive, false);
    }
    // A value that matches no case gets a null image.
    return {};
}

} // namespace assets::drawing
