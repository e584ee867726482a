// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QKeyEvent;
class QMenu;
class QWidget;

namespace ui {

class FocusRing;

// Makes a window's controls usable from the keyboard alone. Tab and Shift+Tab
// go through them in the order given; Space or Enter acts on the focused one
// as one mouse press does; Shift+F10 or the Menu key opens the pop-up menu at
// it. The focus ring shows which one has the focus once the keyboard is used,
// and the control's hint shows as it takes the focus from Tab, until the next
// key (Escape does nothing else).
class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    // The controls are hotspots or buttons of the window that holds ring.
    KeyboardAccess(FocusRing *ring, std::vector<QWidget *> controls, QMenu *popup);

    const std::vector<QWidget *> &controls() const { return m_controls; }

signals:
    // Tab or Shift+Tab has brought the focus to control, whose hint shows.
    void reached(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusIn(QWidget *control, Qt::FocusReason reason);
    void focusOut(QWidget *control, Qt::FocusReason reason);
    // Whether the key was taken here.
    bool keyPress(QWidget *control, const QKeyEvent &key);
    void openPopupAt(QWidget *control);
    void showHint(QWidget *control);

    FocusRing *m_ring;
    std::vector<QWidget *> m_controls;
    QMenu *m_popup;
};

} // namespace ui
