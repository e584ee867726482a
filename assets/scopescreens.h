// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <QImage>

namespace assets {

inline constexpr int kScopeWidth = 240;
inline constexpr int kScopeHeight = 148;
inline constexpr int kRestingRow = 112;
inline constexpr int kTraceFirstX = 20;

// One of the stock oscilloscope screens: white on black, 8-bit indexed with a
// two-colour table (index 0 black, 1 white).
QImage scopeScreen(sim::ScopePicture picture);

} // namespace assets
