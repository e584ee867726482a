// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui {

// Moves a top-level window to the middle of the primary screen, where the
// program's backdrop is, or a window shown inside another to the middle of
// that one.
void centreOnScreen(QWidget &window);

} // namespace ui
