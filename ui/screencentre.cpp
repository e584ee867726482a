// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screencentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {
QRect g_areaWithoutScreen;
constexpr const char *kHeld = "quelvaneHeldInside";
} // namespace

QRect screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    return area.isEmpty() ? g_areaWithoutScreen : area;
}

void setAreaWithoutScreen(const QRect &area) { g_areaWithoutScreen = area; }

void holdInside(QWidget &window) { window.setProperty(kHeld, true); }

void centreOnScreen(QWidget &window)
{
    if (window.property(kHeld).toBool())
        return;
    const QRect area
        = !window.isWindow() && window.parentWidget() ? window.parentWidget()->rect() : screenArea();
    // A window larger than the area keeps its top left corner in it, where its
    // menu bar is.
    window.move(area.x() + std::max(0, (area.width() - window.width()) / 2),
        area.y() + std::max(0, (area.height() - window.height()) / 2));
}

} // namespace ui
