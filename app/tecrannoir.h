// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui {
class TFormQuelvane;
}

// The black backdrop that covers the whole screen. It is the program's main
// window: on its first activation, or its first show, it shows the simulation window modally and,
// when that window is closed, closes itself, which ends the program.
class TEcranNoir : public QWidget {
    Q_OBJECT
public:
    TEcranNoir();

    // The window it shows; set before the backdrop is shown.
    void setSimulationWindow(ui::TFormQuelvane *form) { m_form = form; }

    void FormCreate();
    void FormActivate();

    // For a backdrop that holds other windows inside it: Qt paints it, and the
    // windows in it, itself. Call before it is shown.
    void paintItself();

protected:
    bool event(QEvent *event) override;
    QPaintEngine *paintEngine() const override;

private:
    ui::TFormQuelvane *m_form = nullptr;
    bool m_activated = false;
    bool m_activationPosted = false;
    bool m_filledByWindowSystem = false;
};
