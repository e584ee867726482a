// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace ui {

// The desktop's widget style, less one picture: the menu bar's overflow
// button, shown only when the menu bar is too narrow for its menus. Quelvane's
// menu bar is as wide as its fixed-size window and its menus fit, so the
// button is never seen; loading its icon from a file would load every image
// format plugin on the way to the first frame.
class WindowStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};

} // namespace ui
