// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAction;
class QMenuBar;

namespace ui {

// A menu of the bar opened from the keyboard (its access key, or Left and
// Right from the menu beside it) opens on its title, as a click opens it:
// screen readers say the menu's name, which they leave out when the focus
// goes straight to its first item, and Down then goes to that item.
class MenuBarTitles : public QObject {
    Q_OBJECT
public:
    explicit MenuBarTitles(QMenuBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The title step places from this one, among those that open a menu.
    QAction *titleBeside(QAction *title, int step) const;

    QMenuBar *m_bar;
};

} // namespace ui
