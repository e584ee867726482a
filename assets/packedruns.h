// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// An indexed picture as the program carries it: its size, its colour table
// (0xAARRGGBB), and the colour indices of its pixels row by row as runs, each
// two bytes, the run's length less one and the index. The pictures are mostly
// long runs of one colour, so they take a few kilobytes and unpack in
// microseconds. No Qt here: the web page unpacks the same data.
namespace assets {

struct PackedPicture {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> colours;
    std::span<const unsigned char> runs;
};

// The runs of rows of one-byte colour indices, stride bytes apart.
inline std::vector<unsigned char> packRuns(
    const unsigned char *rows, int width, int height, std::size_t stride)
{
    std::vector<unsigned char> runs;
    for (int y = 0; y < height; ++y) {
        const unsigned char *line = rows + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            if (!runs.empty() && runs[runs.size() - 1] == line[x] && runs[runs.size() - 2] < 255)
                ++runs[runs.size() - 2];
            else
                runs.insert(runs.end(), {0, line[x]});
        }
    }
    return runs;
}

// Writes the colour indices into rows stride bytes apart; false, with the
// rows left part-written, if the runs do not fill the picture exactly.
inline bool unpackRuns(const PackedPicture &packed, unsigned char *rows, std::size_t stride)
{
    if (packed.width <= 0 || packed.height <= 0 || packed.runs.size() % 2 != 0)
        return false;
    // Runs cross row ends.
    int x = 0;
    int y = 0;
    for (std::size_t i = 0; i < packed.runs.size(); i += 2) {
        int length = packed.runs[i] + 1;
        while (length > 0) {
            if (y >= packed.height)
                return false;
            const int n = std::min(length, packed.width - x);
            std::fill_n(rows + std::size_t(y) * stride + std::size_t(x), n, packed.runs[i + 1]);
            length -= n;
            x += n;
            if (x == packed.width) {
                x = 0;
                ++y;
            }
        }
    }
    return y == packed.height;
}

// The colour indices row by row, or nothing if the runs do not fill the
// picture exactly.
inline std::vector<unsigned char> unpackIndices(const PackedPicture &packed)
{
    std::vector<unsigned char> indices(
        std::size_t(std::max(packed.width, 0)) * std::size_t(std::max(packed.height, 0)));
    if (!unpackRuns(packed, indices.data(), std::size_t(packed.width)))
        return {};
    return indices;
}

} // namespace assets
