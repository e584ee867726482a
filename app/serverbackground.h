// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Has the window system itself fill a top-level window with black, so that
// the toolkit keeps no picture of it: a plain black window as large as the
// screen then costs no screen-sized buffer, no painting and no upload. Only
// the X11 server can do this; elsewhere it returns false and the window must
// paint itself. Call before the window is shown, once it has its geometry.
// It earns its place: painted by Qt, the backdrop takes more memory and shows
// the first frame later (bench/README.md).
bool fillBlackByWindowSystem(QWidget &window);
