// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace ui {

// The windows' own look, the same on every desktop: the Fusion style whatever
// style a desktop or QT_STYLE_OVERRIDE asks for, with the light palette it has
// on a bare X server, so that a dark theme cannot turn the menus and buttons
// dark or the menu bar's text white on its fixed grey.
//
// Less one picture: the menu bar's overflow button, shown only when the menu
// bar is too narrow for its menus. Quelvane's menu bar is as wide as its
// fixed-size window and its menus fit, so the button is never seen; loading
// its icon from a file would load every image format plugin on the way to the
// first frame, for more peak memory and no time that shows (bench/README.md).
//
// Plus one: the menu bar's title shows highlighted whenever the bar has the
// keyboard, not only while its menu is open.
class WindowStyle : public QProxyStyle {
public:
    WindowStyle();

    QPalette standardPalette() const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

// Before the application object exists: the desktop's own theme, palette and
// fonts are left unread, and no theme plugin named by the environment is
// loaded (a GTK theme costs tens of milliseconds and changes every colour).
void ignoreDesktopTheme();

// Once the application object exists: the fixed style and palette, and the
// layout's face for the texts that no component sets a font for (menus and
// hints), hints included, which have their own palette and font.
void installWindowLook();

} // namespace ui
