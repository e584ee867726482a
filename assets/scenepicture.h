// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

namespace assets {

// The scene: five presynaptic neurons converging on a motoneuron whose axon
// runs to the muscle, the two places of the recording electrode and the
// reference electrode, in the sixteen-colour palette. Its landmarks sit where
// the scene model's paths and wires expect them.
sim::Canvas scenePicture();

} // namespace assets
