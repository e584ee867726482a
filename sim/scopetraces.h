// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <array>
#include <string_view>

namespace sim {

// The traces of the stock oscilloscope screens, as curves: the screens are
// drawn from them, and whatever tells or sounds a trace reads them too, so
// that a change to a trace cannot leave its words or its sound behind.

inline constexpr int kScopeWidth = 240;
inline constexpr int kScopeHeight = 148;
// About one row per millivolt; -70 mV, the resting potential, is row 112.
inline constexpr int kRestingRow = 112;
// Every trace runs from this column to the screen's right edge.
inline constexpr int kTraceFirstX = 20;

// The graticule every screen shares: seven dotted lines, each labelled over
// its left end with the potential it stands for.
struct GraticuleLine {
    int row;
    int millivolts;
    std::string_view label;
};
inline constexpr std::array<GraticuleLine, 7> kGraticule = {{
    {20, 20, "+20 mV"},
    {41, 0, "0"},
    {61, -20, "-20"},
    {80, -40, "-40"},
    {101, -60, "-60"},
    {121, -80, "-80"},
    {140, -100, "-100 mV"},
}};
inline constexpr int kRestingMillivolts = -70;
// Where the summed depolarisation at the cell body reaches the threshold and
// the spike takes off: the shoulder of Osci3.
inline constexpr int kThresholdRow = 76;

// The row of the trace at column x of a screen (kRestingRow where it is
// flat), as a real number: the screen shows it rounded. Oscivide has no
// trace: it gives -1.
double traceRow(ScopePicture picture, double x);

// The potential a row of the screen stands for, read off the graticule as a
// student reads it: in proportion between the two lines around it, the
// resting row counting as one, and beyond the outer lines at their spacing.
double rowMillivolts(double row);

// What a student reads off a screen's trace, in whole millivolts, from the
// rows the screen shows: where it rests, the highest and the lowest it goes,
// and for the cell body's action potential the threshold it rises to first.
// Oscivide has no trace: all four are 0.
struct TraceLandmarks {
    int rest = 0;
    int highest = 0;
    int lowest = 0;
    int threshold = 0;
};
TraceLandmarks traceLandmarks(ScopePicture picture);

} // namespace sim
