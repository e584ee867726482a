// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the window's sizes from the layout as shell assignments, for the
// shell tests to read rather than write the numbers again.

#include "windowlayout.h"

#include <cstdio>

int main()
{
    namespace layout = sim::layout;
    std::printf("client_width=%d\nclient_height=%d\nmenu_bar_height=%d\nwindow_height=%d\n",
        layout::kClientWidth, layout::kClientHeight, layout::kMenuBarHeight, layout::kWindowHeight);
    return 0;
}
