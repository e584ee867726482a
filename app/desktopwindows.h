// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;
class TEcranNoir;

// Presents the program's three windows to the desktop as one program:
// - one task bar entry, the backdrop's, named and pictured as the program;
// - the class and application id of the desktop entry, so that docks tie the
//   windows to their menu entry;
// - the backdrop covering panels and docks, the simulation window and the
//   About box above it;
// - minimised together and brought back together: the backdrop is never left
//   black on its own;
// - all on the primary screen, following it when it changes size or another
//   screen becomes the primary one.
// Under a window manager, and under a Wayland compositor (natively or through
// XWayland), the simulation window and the About box are shown inside the
// full-screen backdrop, centred in it, and the backdrop is the program's one
// window. A compositor lets no program place its windows or keep one above
// its own full-screen window; and window managers keep a full-screen window
// above the panels only while it has the focus itself (xfwm4, for one, not
// while a window transient for it has). Only on a bare X server are they
// windows of their own, transient for the backdrop, which the X server then
// fills black with no painting, and Qt's idea of where each is is kept to the
// X server's.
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
