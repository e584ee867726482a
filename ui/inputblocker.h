// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace ui {

// While it blocks, one window (or a window held inside another) takes no mouse or keyboard input at all: no
// clicks, no menus, no shortcuts, no hints, and the pointer is the ordinary
// arrow; nor do its controls take actions from assistive technology, which
// asks isBlocked. Unlike disabling the widgets, it leaves their look alone.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    explicit InputBlocker(QWidget *window);
    ~InputBlocker() override;

    // A command that only tells, or turns how the window tells or sounds on
    // or off, and so is left to work while blocking.
    void letThrough(const QObject *action) { m_letThrough.push_back(action); }

    void setBlocking(bool blocking);
    bool isBlocking() const { return m_blocking; }

    // Whether the window that shows this widget (a window's pop-up menus
    // included) is being blocked.
    static bool isBlocked(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the widget is the window or lies in it, whether the window is
    // one of its own or is held inside another.
    bool inWindow(const QWidget *widget) const;

    QWidget *m_window;
    std::vector<const QObject *> m_letThrough;
    bool m_blocking = false;
};

} // namespace ui
