// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A panel with a one-pixel raised bevel, and a caption centred on it that the
// panel's contents may cover.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(const QColor &face, const QString &caption, QWidget *parent);

    QString caption() const { return m_caption; }
    QColor face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_face;
    QString m_caption;
};

} // namespace ui
