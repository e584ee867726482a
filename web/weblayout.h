// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace web {

// The window's layout (sim/windowlayout.h) as JSON, from which the page builds
// itself: the tree of components in its order, each with its kind, its name,
// its parent's name and its place there; the menus, the About box, and the
// scene's texts for screen readers.
std::string layoutJson();

} // namespace web
