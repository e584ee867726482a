// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui {

// An invisible area of the scene that takes mouse presses. Any button counts,
// and the second click of a double-click is a press like the first. Releases
// are left to the parent, so that a right-click still opens the pop-up menu
// when the button comes up. Once given a focus policy, Space or Enter on it is
// a press too.
class Hotspot : public QWidget {
    Q_OBJECT
public:
    Hotspot(const QString &hint, QWidget *parent);

    // What a mouse press does, for those who press it some other way.
    void press() { emit pressed(); }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace ui
