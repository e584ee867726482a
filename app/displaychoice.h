// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Settles, before the application connects to the display, the two things Qt
// reads only then, through the environment:
// - the window system: on a Wayland session with an X server (XWayland) at
//   hand, X11, where the fixed layout can place its windows; a user's own
//   QT_QPA_PLATFORM wins;
// - the scale: the desktop's (Xft.dpi, QT_SCALE_FACTOR,
//   QT_SCREEN_SCALE_FACTORS) rounded to a whole step, so that every picture
//   stays pixel-exact, and never larger than lets the simulation window fit the
//   primary screen.
// Costs one short extra connection to the X server, none when there is no X
// server to use. An X screen with too few colours for the pictures (fewer
// than kFewestBitsPerPixel, or a palette's) is told, and nothing is set.
struct ChosenDisplay {
    bool enoughColours = true;
    int bitsPerPixel = 0; // the X screen's, when it has too few colours
};
constexpr int kFewestBitsPerPixel = 15;
ChosenDisplay chooseDisplayAndScale();

// The whole step for a requested scale on a screen of the given size in device
// pixels: the nearest whole number (halves down), at least 1, at most the
// largest that lets the simulation window fit.
// A size of zero or less is a screen of unknown size, which caps nothing.
int wholeScale(double requested, int screenWidth, int screenHeight);
