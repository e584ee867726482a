// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui {

// Moves a top-level window to the middle of its screen.
void centreOnScreen(QWidget &window);

} // namespace ui
