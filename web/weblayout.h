// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace web {

// The window's layout table (sim/windowlayout.h) and the scene's hotspots
// (sim/geometry.h) as one JSON tree of components in the order the desktop
// window creates them, from which the page builds itself: each component
// has a kind, a name and a place in its parent, and its children.
std::string layoutJson();

} // namespace web
