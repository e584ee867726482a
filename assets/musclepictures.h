// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <QImage>

namespace assets {

inline constexpr int kMuscleWidth = 24;
inline constexpr int kMuscleHeight = 95;

// The muscle, relaxed (long and slender) or contracted (short and thick):
// 8-bit indexed, at most 256 colours, on white.
QImage musclePicture(sim::MusclePicture picture);

} // namespace assets
