// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowstyle.h"

#include "fonts.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QToolTip>

#include <array>

namespace ui {

namespace {

// Gives the application one fixed look: a proxy over Fusion, a palette written out colour by
// colour, and one text size. The table below feeds standardPalette, and installWindowLook passes
// that palette to both the application and the tool tips. Two free functions bracket the creation
// of the application object: ignoreDesktopTheme runs before it, because Qt reads those settings
// while constructing it, and installWindowLook runs after it.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled; // active and inactive windows alike
    QRgb disabled;
};

// Fusion's light palette, as a bare X server shows it.
constexpr std::array<RoleColours, QPalette::NColorRoles> kPalette = {{
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};

constexpr int kTextPixels = 11;

} // namespace

// The proxy takes ownership of the Fusion style created here, so nothing else has to delete it.
WindowStyle::WindowStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette WindowStyle::standardPalette() const
{
    // Every role of every group set, so that nothing is taken from a theme.
    QPalette palette;
    for (const RoleColours &c : kPalette) {
        // fromRgba keeps the alpha byte, which PlaceholderText needs: 0x80000000 is
        // half-transparent black, and QColor's plain QRgb constructor would make it opaque.
        palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.enabled));
        palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.enabled));
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

void WindowStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Fusion highlights a title of the bar only while its menu is open. The
    // bar keeps the keyboard once Escape has closed a menu (or after Alt
    // alone), where Space or Down opens the menu again and the arrows move
    // between titles: its title shows highlighted then too, as it does open.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item && (item->state & State_Selected)
        && qobject_cast<const QMenuBar *>(widget) && widget->hasFocus()) {
        QStyleOptionMenuItem keyboardItem = *item;
        keyboardItem.state |= State_Sunken;
        QProxyStyle::drawControl(element, &keyboardItem, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ignoreDesktopTheme()
{
    QApplication::setDesktopSettingsAware(false);
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
}

void installWindowLook()
{
    auto *style = new WindowStyle;
    // The application takes ownership of the style. The style goes in first and the palette after
    // it, so the explicit palette is the one that stays.
    QApplication::setStyle(style);
    const QPalette palette = style->standardPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    QApplication::setFont(faceFont(kTextPixels));
    QToolTip::setFont(faceFont(kTextPixels));
}

} // namespace ui
