// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusring.h"

#include <QApplication>
#include <QPainter>

namespace ui {

namespace {

// The ring lies just outside the control: two black pixels, then one white,
// so that it shows on the white scene as on the teal window.
constexpr int kBlackOutset = 2;
constexpr int kWhiteOutset = 3;

} // namespace

FocusRing::FocusRing(QWidget *parent)
    : QFocusFrame(parent)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(parent->rect());
    raise();
    show();
    // Mouse presses go to whichever widget lies under the pointer, so they can only be noticed
    // from the application.
    qApp->installEventFilter(this);
}

FocusRing::~FocusRing() { qApp->removeEventFilter(this); }

QRect FocusRing::ringRect() const
{
    if (!isRingShown())
        return {};
    // A control of 40 by 20 at (10, 10) in the parent gives a ring rectangle of 46 by 26 at (7,
    // 7).
    const QRect control(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    return control.adjusted(-kWhiteOutset, -kWhiteOutset, kWhiteOutset, kWhiteOutset);
}

void FocusRing::changeRing(const std::function<void()> &change)
{
    // The old rectangle has to be read before the change, because ringRect works from the very
    // fields that change() sets; read later, the old ring would stay on the screen.
    const QRect before = ringRect();
    QWidget *const targetBefore = m_target;
    change();
    // The style's own focus cue on a button follows the same rule.
    window()->setAttribute(Qt::WA_KeyboardFocusChange, m_keyboardInUse);
    if (targetBefore)
        targetBefore->update();
    if (m_target && m_target != targetBefore)
        m_target->update();
    update(before);
    update(ringRect());
}

void FocusRing::setTarget(QWidget *control)
{
    if (control != m_target)
        changeRing([&] { m_target = control; });
}

void FocusRing::setKeyboardInUse(bool inUse)
{
    if (inUse != m_keyboardInUse)
        changeRing([&] { m_keyboardInUse = inUse; });
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (m_keyboardInUse
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Presses in other windows leave the ring alone. The filter returns false either way, so
        // the press still reaches its widget.
        if (widget && widget->window() == window())
            setKeyboardInUse(false);
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    const QRect ring = ringRect();
    if (ring.isEmpty())
        return;
    QPainter painter(this);
    // White is what the outer rectangle has beyond the black one. For a ring of 46 by 26, the
    // black part starts at 44 by 24 and the hole at 40 by 20, which leaves the control itself
    // unpainted.
    const int white = kWhiteOutset - kBlackOutset;
    painter.setPen(Qt::NoPen);
    const QRegion outer(ring);
    const QRegion black(ring.adjusted(white, white, -white, -white));
    const QRegion inside(ring.adjusted(kWhiteOutset, kWhiteOutset, -kWhiteOutset, -kWhiteOutset));
    painter.setClipRegion(outer - black);
    painter.fillRect(ring, Qt::white);
    painter.setClipRegion(black - inside);
    painter.fillRect(ring, Qt::black);
}

} // namespace ui
