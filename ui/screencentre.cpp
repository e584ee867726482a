// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screencentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

void centreOnScreen(QWidget &window)
{
    QRect area;
    if (!window.isWindow() && window.parentWidget()) {
        area = window.parentWidget()->rect();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    } else {
        return;
    }
    // A window larger than the screen keeps its top left corner on it, where
    // its menu bar is.
    window.move(area.x() + std::max(0, (area.width() - window.width()) / 2),
        area.y() + std::max(0, (area.height() - window.height()) / 2));
}

} // namespace ui
