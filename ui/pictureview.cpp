// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictureview.h"

#include <QPainter>
#include <QPaintEvent>

#include <cstring>

namespace ui {

// Keeps a picture and draws it at the widget's top left corner, one image pixel to one widget
// unit. setImage replaces it whole, while updatePart copies rows into it.
PictureView::PictureView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void PictureView::updatePart(const uchar *bits, qsizetype stride, const QRect &part)
{
    // Clipping keeps the copy inside the picture; one byte per pixel lets columns serve as byte
    // offsets. With a stride of 640, a part at (8, 2) starts at byte 1288.
    const QRect clipped = part & m_image.rect();
    if (clipped.isEmpty() || m_image.depth() != 8)
        return;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::memcpy(m_image.scanLine(y) + clipped.left(), bits + y * stride + clipped.left(),
            std::size_t(clipped.width()));
    update(clipped);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect r = event->rect() & m_image.rect();
    painter.drawImage(r, m_image, r);
}

} // namespace ui
