// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bevelpanel.h"

#include <QPainter>

namespace ui {

// Paints a flat face with an optional centred caption, then a raised edge one pixel wide over
// both, light above and grey below.
BevelPanel::BevelPanel(const QColor &face, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_face(face)
    , m_caption(caption)
{
    // Qt then no longer clears the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, m_face);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, m_caption);
    }
    painter.setPen(Qt::white);
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    // The grey lines take the top right and bottom left corners, where the white ones stop a pixel
    // short.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace ui
