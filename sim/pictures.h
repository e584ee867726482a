// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace sim {

// The stock oscilloscope screens; the displayed screen takes a copy of one.
enum class ScopePicture { Oscivide, Osci_3, Osci_2, Osci_1, Osci0, Osci1, Osci2, Osci3, OsciPA };

inline constexpr std::array<ScopePicture, 9> kScopePictures = {
    ScopePicture::Oscivide,
    ScopePicture::Osci_3,
    ScopePicture::Osci_2,
    ScopePicture::Osci_1,
    ScopePicture::Osci0,
    ScopePicture::Osci1,
    ScopePicture::Osci2,
    ScopePicture::Osci3,
    ScopePicture::OsciPA,
};

constexpr std::string_view name(ScopePicture picture)
{
    constexpr std::array<std::string_view, 9> names = {
        "Oscivide",
        "Osci_3",
        "Osci_2",
        "Osci_1",
        "Osci0",
        "Osci1",
        "Osci2",
        "Osci3",
        "OsciPA",
    };
    return names[std::size_t(picture)];
}

// The two muscle pictures lie at the same place; the one in front is seen.
enum class MusclePicture { MuscleRel, MuscleCont };

constexpr std::string_view name(MusclePicture picture)
{
    return picture == MusclePicture::MuscleRel ? "MuscleRel" : "MuscleCont";
}

// The buttons' glyphs, in the order they are packed and handed to the page.
enum class Glyph { ButSortir, ButHelp, ButEffacer, ButDepart };

inline constexpr std::array<Glyph, 4> kGlyphs
    = {Glyph::ButSortir, Glyph::ButHelp, Glyph::ButEffacer, Glyph::ButDepart};

constexpr std::string_view name(Glyph glyph)
{
    constexpr std::array<std::string_view, 4> names = {"ButSortir", "ButHelp", "ButEffacer", "ButDepart"};
    return names[std::size_t(glyph)];
}

} // namespace sim
