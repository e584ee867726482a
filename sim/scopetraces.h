// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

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

// The row of the trace at column x of a screen (kRestingRow where it is
// flat), as a real number: the screen shows it rounded. Oscivide has no
// trace: it gives -1.
double traceRow(ScopePicture picture, double x);

} // namespace sim
