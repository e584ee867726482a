// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// Shows a picture pixel for pixel. On a high-density screen the pixels are
// enlarged without smoothing, so lines stay crisp.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    // Replaces part of an 8-bit picture from a buffer of its size laid out
    // row by row, and repaints only that part.
    void updatePart(const uchar *bits, qsizetype stride, const QRect &part);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace ui
