// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui {

// The window as a screen reader meets it: the hotspots as buttons that can be
// pressed, the pictures as images, each announcement as a notification, the
// menus' items with the French names of their shortcuts. Widgets left out of
// the tree (a hidden duplicate, a marker) are still there on screen.
// Installed once, before the first window asks for an interface.
void installAccessibleInterfaces();

// Keeps a widget out of what its parent shows to screen readers.
void leaveOutOfAccessibility(QWidget *widget);

} // namespace ui
