// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windowlayout.h"

#include <QDialog>

class QPushButton;

namespace ui {

// The credits: title, date of the last update, two credit lines and an OK
// button. Unlike the simulation window, its layout follows the system's font
// scaling.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = sim::layout::about::kClientWidth;
    static constexpr int kClientHeight = sim::layout::about::kClientHeight;

    explicit TFormAbout(QWidget *parent = nullptr);

    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *m_ok = nullptr;
};

} // namespace ui
