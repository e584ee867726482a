// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"
#include "scopetraces.h"

#include <QImage>

namespace assets {

inline constexpr int kScopeWidth = sim::kScopeWidth;
inline constexpr int kScopeHeight = sim::kScopeHeight;
inline constexpr int kRestingRow = sim::kRestingRow;
inline constexpr int kTraceFirstX = sim::kTraceFirstX;

// One of the stock oscilloscope screens: white on black, 8-bit indexed with a
// two-colour table (index 0 black, 1 white).
QImage scopeScreen(sim::ScopePicture picture);

} // namespace assets
