// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;
class TEcranNoir;

// Presents the program's three windows to the desktop as one program:
// - one task bar entry, the backdrop's, named and pictured as the program; the
//   simulation window and the About box, transient for it, have none;
// - the class and application id of the desktop entry, so that docks tie the
//   windows to their menu entry;
// - the simulation window and the About box transient for the backdrop, so
//   that the window manager keeps them above it, and the backdrop covering
//   panels and docks;
// - minimised together and brought back together: the backdrop is never left
//   black on its own;
// - all on the primary screen, following it when it changes size or another
//   screen becomes the primary one;
// - Qt's idea of where each window is kept to the X server's, for a window
//   manager that places a window without telling it.
// Under a Wayland compositor, natively or through XWayland, a program can
// neither place its windows nor keep one above its own full-screen window: the
// simulation window and the About box are shown inside the full-screen
// backdrop instead, centred in it, and the backdrop is the program's one
// window, named and pictured as the program.
class DesktopWindows : public QObject {
    Q_OBJECT
public:
    // Call before the backdrop is shown; the windows outlive this object.
    DesktopWindows(TEcranNoir &backdrop, QWidget &form, QWidget &about);

    static constexpr const char *kDesktopFileName = "org.quelvane.Quelvane";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followPrimaryScreen();
    void fitToScreen();
    void minimiseTogether(bool minimised);
    void syncPositionWithServer(QWidget &window);

    TEcranNoir &m_backdrop;
    QWidget &m_form;
    QWidget &m_about;
    QPointer<QScreen> m_screen;
    bool m_x11 = false;
    bool m_inside = false; // the windows held inside the backdrop
    bool m_iconSet = false;
    bool m_minimised = false;
};
