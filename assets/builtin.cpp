// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in pictures, as drawn when the program was built (see
// drawing/drawing.h) and packed into it.

#include "glyphs.h"
#include "musclepictures.h"
#include "packedpicture.h"
#include "scenepicture.h"
#include "scopescreens.h"

#include <stdexcept>

namespace assets {

namespace {

#include "builtinpictures.inc"

static_assert(std::size(kScopesPacked) == sim::kScopePictures.size());
static_assert(std::size(kMusclesPacked) == 2);
static_assert(std::size(kGlyphsPacked) == 4);

template <typename Enum, std::size_t N>
const PackedPicture &entry(const PackedPicture (&table)[N], Enum which)
{
    const auto i = std::size_t(which);
    if (i >= N)
        throw std::out_of_range("no such built-in picture");
    return table[i];
}

} // namespace

sim::Canvas scenePicture()
{
    const PackedPicture &packed = kScenePacked[0];
    return sim::Canvas(packed.width, packed.height, unpackIndices(packed));
}

QImage scopeScreen(sim::ScopePicture picture) { return unpackImage(entry(kScopesPacked, picture)); }

QImage musclePicture(sim::MusclePicture picture) { return unpackImage(entry(kMusclesPacked, picture)); }

QImage glyph(Glyph which) { return unpackImage(entry(kGlyphsPacked, which)); }

} // namespace assets
