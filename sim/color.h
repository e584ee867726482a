// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace sim {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colors {
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb navy{0, 0, 128};
inline constexpr Rgb green{0, 128, 0};
inline constexpr Rgb teal{0, 128, 128};
inline constexpr Rgb maroon{128, 0, 0};
inline constexpr Rgb purple{128, 0, 128};
inline constexpr Rgb olive{128, 128, 0};
inline constexpr Rgb grey{128, 128, 128};
inline constexpr Rgb silver{192, 192, 192};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb lime{0, 255, 0};
inline constexpr Rgb aqua{0, 255, 255};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb fuchsia{255, 0, 255};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb white{255, 255, 255};
} // namespace colors

// The sixteen standard colours in their usual order. The order matters: it is
// symmetric, so the complement of index i is 15 - i (black and white, red and
// teal, grey and silver, lime and purple...), which is how the inverting pen
// works on a picture held as palette indices.
// clang-format off
inline constexpr std::array<Rgb, 16> kPalette16 = {
    colors::black,  colors::navy,   colors::green,   colors::teal,
    colors::maroon, colors::purple, colors::olive,   colors::grey,
    colors::silver, colors::blue,   colors::lime,    colors::aqua,
    colors::red,    colors::fuchsia, colors::yellow, colors::white,
};
// clang-format on

using PaletteIndex = std::uint8_t;

inline constexpr PaletteIndex kBlackIndex = 0;
inline constexpr PaletteIndex kWhiteIndex = 15;

constexpr PaletteIndex complementIndex(PaletteIndex index) { return PaletteIndex(15 - index); }

// The palette entry nearest to the colour; exact for the sixteen colours.
constexpr PaletteIndex nearestPaletteIndex(Rgb color)
{
    PaletteIndex best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < kPalette16.size(); ++i) {
        const int dr = int(kPalette16[i].r) - color.r;
        const int dg = int(kPalette16[i].g) - color.g;
        const int db = int(kPalette16[i].b) - color.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = PaletteIndex(i);
        }
    }
    return best;
}

} // namespace sim
