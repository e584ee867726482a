// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A circle filled with one colour and outlined in black, like the legend's.
class Disc : public QWidget {
    Q_OBJECT
public:
    Disc(const QColor &fill, QWidget *parent);
    QColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

} // namespace ui
