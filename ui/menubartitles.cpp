// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menubartitles.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace ui {

MenuBarTitles::MenuBarTitles(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
    for (QAction *title : bar->actions())
        if (QMenu *menu = title->menu())
            menu->installEventFilter(this);
}

QAction *MenuBarTitles::titleBeside(QAction *title, int step) const
{
    QList<QAction *> titles;
    for (QAction *a : m_bar->actions())
        if (a->menu() && a->isVisible() && a->isEnabled())
            titles << a;
    const qsizetype at = titles.indexOf(title);
    if (at < 0 || titles.isEmpty())
        return nullptr;
    return titles[(at + step + titles.size()) % titles.size()];
}

bool MenuBarTitles::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        for (QAction *title : m_bar->actions()) {
            if (title->menu() && title->isEnabled() && QKeySequence::mnemonic(title->text()) == key) {
                m_bar->setActiveAction(title);
                return true;
            }
        }
        return false;
    }
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || event->type() != QEvent::KeyPress)
        return false;
    // Left and Right that would leave the menu for the one beside it.
    const int key = static_cast<QKeyEvent *>(event)->key();
    const QAction *item = menu->activeAction();
    const bool leaves = key == Qt::Key_Left || (key == Qt::Key_Right && !(item && item->menu()));
    if (!leaves || static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier)
        return false;
    QAction *next = titleBeside(menu->menuAction(), key == Qt::Key_Left ? -1 : 1);
    if (!next)
        return false;
    // Closed first: the bar, changing menus itself, hands the focus back to
    // the window's control for a moment, and a screen reader would say that
    // control instead of the new menu.
    menu->hide();
    m_bar->setActiveAction(next);
    return true;
}

} // namespace ui
