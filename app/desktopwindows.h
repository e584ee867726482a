// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <xcb/xcb.h>

class QRect;
class QScreen;
class QWidget;
class TEcranNoir;

// Presents the program's three windows to the desktop as one program:
// - one window, the full-screen backdrop, and so one task bar entry, named
//   and pictured as the program, with the class and application id of the
//   desktop entry, so that docks tie it to its menu entry;
// - the backdrop above panels and docks, and the simulation window and the
//   About box inside it, centred in it;
// - on the primary screen, following it when it changes size or another
//   screen becomes the primary one.
// On X11, whatever runs there (no window manager, any window manager, a
// Wayland compositor's X server), the simulation window and the About box
// are windows of their own, each with a picture of its own size, held inside
// the backdrop's window, which the X server fills black: Qt keeps no picture
// of it. Window managers see one window, and keep it above the panels, since
// the focus stays within it. Natively on Wayland, where no program can put a
// window inside another, the two are parts of the backdrop, which Qt paints.
class DesktopWindows : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Call before the backdrop is shown; the windows outlive this object.
    DesktopWindows(TEcranNoir &backdrop, QWidget &form, QWidget &about);

    static constexpr const char *kDesktopFileName = "org.quelvane.Quelvane";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void holdWindowsInside(xcb_connection_t *connection); // on X11
    void makeWindowsParts(); // natively on Wayland
    void lookAgain();
    void followPrimaryScreen();
    void fitToScreen();
    QRect primaryMonitorOnServer() const;
    void place(QWidget &window);
    void tellWherePlaced(QWidget &window);
    void askForFullScreenAndFocus(uint32_t time);
    // What the X server's events say and ask, one concern each.
    bool isScreensChange(const xcb_generic_event_t &event) const;
    void sendToTheKeyboardsWindow(xcb_key_press_event_t &key);
    void noteWindowManager(const xcb_property_notify_event_t &change);
    bool closedByWindowManager(const xcb_client_message_event_t &request);

    TEcranNoir &m_backdrop;
    QWidget &m_form;
    QWidget &m_about;
    QPointer<QScreen> m_screen;
    bool m_x11 = false;
    bool m_iconSet = false;
    bool m_shown = false; // the backdrop mapped
    bool m_managed = false; // by a window manager
    bool m_lookPending = false;
    uint8_t m_randrEvents = 0; // the first of RandR's event codes; 0 without it
    bool m_screensChanged = false; // since start-up, as the X server said
    enum Atom { WmProtocols, WmDeleteWindow, WmState, NetWmState, NetWmStateFullScreen, NetActiveWindow };
    uint32_t m_atoms[NetActiveWindow + 1] = {};
};
