// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFocusFrame>
#include <QPointer>

#include <functional>

namespace ui {

// Shows which control has the keyboard focus, once the keyboard is in use: a
// ring drawn around the control in a layer above everything else in the
// window, so that no picture under it changes. A mouse press anywhere in the
// window takes it away until the keyboard is used again, as browsers do for
// :focus-visible. It covers its parent, takes no mouse input and paints only
// the ring. (As a focus frame, it stays out of the accessibility tree.)
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    explicit FocusRing(QWidget *parent);
    ~FocusRing() override;

    // The control with the focus, or none.
    void setTarget(QWidget *control);
    QWidget *target() const { return m_target; }
    // Whether the keyboard has been used since the last mouse press.
    void setKeyboardInUse(bool inUse);
    bool isKeyboardInUse() const { return m_keyboardInUse; }

    bool isRingShown() const { return m_target && m_keyboardInUse; }
    // Where the ring is drawn, in this widget's coordinates; empty when none is.
    QRect ringRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void changeRing(const std::function<void()> &change);

    QPointer<QWidget> m_target;
    bool m_keyboardInUse = false;
};

} // namespace ui
