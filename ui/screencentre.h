// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QRect;
class QWidget;

namespace ui {

// Moves a top-level window to the middle of the primary screen, where the
// program's backdrop is, or a window shown inside another to the middle of
// that one.
void centreOnScreen(QWidget &window);

// Marks a window that the window system holds inside another: whatever holds
// it places it, and centreOnScreen leaves it where it is.
void holdInside(QWidget &window);

// The primary screen's area, or, when the window system reports no active
// screen at all (every output off), the area given by setAreaWithoutScreen.
QRect screenArea();
void setAreaWithoutScreen(const QRect &area);

} // namespace ui
