// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopwindows.h"

#include "primarymonitor.h"
#include "screencentre.h"
#include "tecrannoir.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    auto *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Names a window after the desktop entry, for docks and task bars that match
// windows to their menu entries by class (the instance name and the class
// alike, as toolkits that use the desktop entry's name do).
void setWindowClass(xcb_connection_t *connection, xcb_window_t window)
{
    char value[2 * sizeof "org.quelvane.Quelvane"];
    const size_t length = std::strlen(DesktopWindows::kDesktopFileName) + 1;
    std::memcpy(value, DesktopWindows::kDesktopFileName, length);
    std::memcpy(value + length, DesktopWindows::kDesktopFileName, length);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
        uint32_t(2 * length), value);
}

// One of the program's windows as Qt knows it now; a window Qt has destroyed
// (a menu's, once closed) is not.
bool isQtWindow(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(),
        [id](const QWindow *window) { return window->handle() && xcb_window_t(window->winId()) == id; });
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png")
                         .arg(size)
                         .arg(QLatin1String(DesktopWindows::kDesktopFileName)));
    return icon;
}

} // namespace

DesktopWindows::DesktopWindows(TEcranNoir &backdrop, QWidget &form, QWidget &about)
    : QObject(&backdrop)
    , m_backdrop(backdrop)
    , m_form(form)
    , m_about(about)
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    if (xcb_connection_t *connection = x11Connection()) {
        m_x11 = true;
        holdWindowsInside(connection);
    } else {
        makeWindowsParts();
    }
    // The task bar entry: the program's name, and its picture once shown.
    backdrop.setWindowTitle(form.windowTitle());
    if (!m_x11 && backdrop.windowHandle())
        backdrop.windowHandle()->installEventFilter(this);
    backdrop.installEventFilter(this);
    // On X11 the X server's own events tell of every change of the monitors
    // (isScreensChange); natively on Wayland Qt alone does, and any change of
    // the screens is a reason to look again: when monitors change quickly one
    // after another, not every change names the primary.
    if (!m_x11) {
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DesktopWindows::lookAgain);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &DesktopWindows::lookAgain);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DesktopWindows::lookAgain);
    }
    followPrimaryScreen();
}

void DesktopWindows::holdWindowsInside(xcb_connection_t *connection)
{
    const char *const names[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_STATE", "_NET_WM_STATE",
        "_NET_WM_STATE_FULLSCREEN", "_NET_ACTIVE_WINDOW"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i)
        cookies[i] = askAtom(connection, names[i]);
    // Each a window of its own, with its own picture of its own size, inside
    // the backdrop, which has none. To the window system the backdrop is the
    // program's one window, whatever runs there.
    const auto held = xcb_window_t(m_backdrop.winId());
    for (QWidget *window : {&m_form, &m_about}) {
        xcb_reparent_window(connection, xcb_window_t(window->winId()), held, 0, 0);
        ui::holdInside(*window);
        window->windowHandle()->installEventFilter(this);
    }
    setWindowClass(connection, held);
    // Qt asked for the screens' changes at start-up, and so knows the
    // extension already: no round trip.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (randr && randr->present)
        m_randrEvents = randr->first_event;
    for (size_t i = 0; i < std::size(names); ++i)
        m_atoms[i] = atom(connection, cookies[i]);
    qApp->installNativeEventFilter(this);
}

void DesktopWindows::makeWindowsParts()
{
    // A Wayland compositor lets no program put a window inside another: there
    // the windows are parts of the backdrop, which Qt paints.
    m_backdrop.paintItself();
    // Qt 6.4 gives the focus of a window taken into another to that one's first
    // control (no test: the keyboard is not driven natively on Wayland). The
    // door button would have it, and the first Space end the module: the
    // window's own first control is where the keyboard starts.
    QWidget *focused = m_form.focusWidget();
    m_form.setParent(&m_backdrop, Qt::Widget);
    m_about.setParent(&m_backdrop, Qt::Widget);
    m_form.hide();
    m_about.hide();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void DesktopWindows::lookAgain()
{
    // Once for a burst of changes.
    if (m_lookPending)
        return;
    m_lookPending = true;
    QTimer::singleShot(0, this, [this] {
        m_lookPending = false;
        followPrimaryScreen();
    });
}

bool DesktopWindows::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (auto *window = qobject_cast<QWindow *>(watched)) {
        // Placed once Qt has given it its geometry, before it is mapped
        // (tests/e2e/e2e.sh, windowmanager.sh: the window centred).
        if (type == QEvent::Show && m_x11)
            place(window == m_form.windowHandle() ? m_form : m_about);
        if (type == QEvent::Expose && !m_iconSet && (window == m_form.windowHandle() || !m_x11)) {
            // The task bar's picture of the program, once the simulation
            // window's first frame is painted: decoding it is no part of the
            // way there (tests/e2e/windowmanager.sh: the entry's icon).
            m_iconSet = true;
            QTimer::singleShot(0, this, [this] { m_backdrop.setWindowIcon(programIcon()); });
        }
        return false;
    }
    if (type == QEvent::Resize) {
        if (m_x11) {
            place(m_form);
            place(m_about);
        } else {
            ui::centreOnScreen(m_form);
            ui::centreOnScreen(m_about);
        }
    }
    if (m_x11 && (type == QEvent::Move || type == QEvent::Resize))
        QTimer::singleShot(0, this, [this] {
            tellWherePlaced(m_form);
            tellWherePlaced(m_about);
        });
    return false;
}

bool DesktopWindows::nativeEventFilter(const QByteArray &, void *message, qintptr *)
{
    auto *event = static_cast<xcb_generic_event_t *>(message);
    if (isScreensChange(*event)) {
        m_screensChanged = true;
        lookAgain();
        return false;
    }
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: sendToTheKeyboardsWindow(*reinterpret_cast<xcb_key_press_event_t *>(event)); break;
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t *>(event)->window
            == xcb_window_t(m_backdrop.winId()))
            m_shown = true;
        break;
    case XCB_PROPERTY_NOTIFY:
        noteWindowManager(*reinterpret_cast<const xcb_property_notify_event_t *>(event));
        break;
    case XCB_CLIENT_MESSAGE:
        return closedByWindowManager(*reinterpret_cast<const xcb_client_message_event_t *>(event));
    default: break;
    }
    return false;
}

// Qt 6.4 keeps a monitor's old size for good when it comes back at another
// size under its name (tests/e2e/screens.sh, with the program stopped
// meanwhile). It reads the monitors again on RandR's events and on the root
// window's configure event, but a monitor found again under its name, on a
// root window of unchanged size, it updates without a word. So from the
// first change on, the primary monitor is read from the X server.
bool DesktopWindows::isScreensChange(const xcb_generic_event_t &event) const
{
    const uint8_t type = event.response_type & 0x7f;
    if (type == XCB_CONFIGURE_NOTIFY)
        return reinterpret_cast<const xcb_configure_notify_event_t &>(event).window
            == xcb_setup_roots_iterator(xcb_get_setup(x11Connection())).data->root;
    return m_randrEvents
        && (type == m_randrEvents + XCB_RANDR_SCREEN_CHANGE_NOTIFY
            || type == m_randrEvents + XCB_RANDR_NOTIFY);
}

// Qt 6.4 drops the keys the X server gives a menu's window it has destroyed
// (tests/e2e/windowmanager.sh: Escape and Alt+F4 at once, on every start).
// The menu's window gets every key until the X server learns that the menu
// has closed, so keys typed straight after the one that closes it (Échap
// then Alt+F4, on a busy machine) go to the window the keyboard has gone back
// to, as they would have gone had the program been quicker. With no window
// manager, Qt holds no window active from the menu's close until the X server
// gives the window its focus back, and a shortcut would find no window to act
// in: the window in front is made active at once.
void DesktopWindows::sendToTheKeyboardsWindow(xcb_key_press_event_t &key)
{
    if (isQtWindow(key.event))
        return;
    QWindow *to = QGuiApplication::focusWindow();
    if (!to) {
        QWidget &front = m_about.isVisible() ? m_about : m_form;
        if (!front.isVisible())
            return;
        QApplication::setActiveWindow(&front);
        to = front.windowHandle();
    }
    key.event = xcb_window_t(to->winId());
}

// A window manager started after the program neither focuses the backdrop
// nor keeps it above its panels (tests/e2e/latewindowmanager.sh). It says on
// the backdrop that it manages it, and treats it as a window a program put
// there before it came (an autostart that lost the race at login): the
// program asks for both then, as a window manager does for a full-screen
// window it has just shown.
void DesktopWindows::noteWindowManager(const xcb_property_notify_event_t &change)
{
    if (change.window != xcb_window_t(m_backdrop.winId()) || change.atom != m_atoms[WmState])
        return;
    const bool managed = change.state == XCB_PROPERTY_NEW_VALUE;
    if (managed && !m_managed && m_shown)
        askForFullScreenAndFocus(change.time);
    m_managed = managed;
}

// A window manager's close (its Alt+F4, a task bar's) reaches the backdrop,
// not the simulation window (tests/e2e/windowmanager.sh: Alt+F4 under openbox
// and xfwm4, which take that key themselves). It is the simulation window's
// own Alt+F4, and ends the module as that does; with the About box shown it
// does nothing, as Alt+F4 there does nothing.
bool DesktopWindows::closedByWindowManager(const xcb_client_message_event_t &request)
{
    if (request.window != xcb_window_t(m_backdrop.winId()) || request.type != m_atoms[WmProtocols]
        || request.data.data32[0] != m_atoms[WmDeleteWindow] || !m_form.isVisible())
        return false;
    if (!m_about.isVisible())
        QTimer::singleShot(0, &m_form, &QWidget::close);
    return true;
}

void DesktopWindows::askForFullScreenAndFocus(uint32_t time)
{
    xcb_connection_t *connection = x11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto ask = [&](xcb_atom_t type, std::array<uint32_t, 3> data) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcb_window_t(m_backdrop.winId());
        request.type = type;
        std::copy(data.begin(), data.end(), request.data.data32);
        xcb_send_event(connection, 0, root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&request));
    };
    // Added, not toggled; asked by a program.
    constexpr uint32_t add = 1;
    constexpr uint32_t byProgram = 1;
    ask(m_atoms[NetWmState], {add, m_atoms[NetWmStateFullScreen], 0});
    ask(m_atoms[NetActiveWindow], {byProgram, time, XCB_NONE});
    xcb_flush(connection);
}

void DesktopWindows::followPrimaryScreen()
{
    // Natively on Wayland Qt alone tells of a screen's new size (no test
    // resizes an output there): any screen's, not only the primary's as last
    // seen, since a monitor taken away and put back at once comes back as the
    // same screen with a new size. On X11 the X server's events say it
    // (isScreensChange).
    if (!m_x11)
        for (QScreen *screen : QGuiApplication::screens())
            connect(
                screen, &QScreen::geometryChanged, this, &DesktopWindows::fitToScreen, Qt::UniqueConnection);
    m_screen = QGuiApplication::primaryScreen();
    fitToScreen();
}

void DesktopWindows::fitToScreen()
{
    if (!m_screen)
        return;
    if (QWindow *handle = m_backdrop.windowHandle())
        handle->setScreen(m_screen);
    // At start-up Qt has just read the monitors. With every output off Qt 6.4
    // knows of no screen but a fake one of no size (tests/e2e/screens.sh: no
    // active output).
    const QRect area = m_x11 && (m_screensChanged || m_screen->geometry().isEmpty())
        ? primaryMonitorOnServer()
        : ui::screenArea();
    if (m_backdrop.geometry() != area)
        m_backdrop.setGeometry(area);
}

QRect DesktopWindows::primaryMonitorOnServer() const
{
    // The primary monitor, or the first active one, as Qt chooses; with none
    // active the root window, which is still there, and what it shows is seen
    // when an output comes back. Qt's logical pixels keep a screen's corner
    // where it is and divide its size by the scale.
    xcb_connection_t *connection = x11Connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The root window at the size it has now, not the size X gave at
    // connection: it may have shrunk since, its one output left off for want
    // of a mode that fits (tests/e2e/screens.sh: the root window shrunk).
    QRect area(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (auto *root
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, screen->root), nullptr)) {
        area.setSize(QSize(root->width, root->height));
        std::free(root);
    }
    if (m_randrEvents) {
        const Monitors monitors = activeMonitors(connection, screen->root);
        if (const xcb_randr_monitor_info_t *chosen = primaryMonitor(monitors))
            area = QRect(chosen->x, chosen->y, chosen->width, chosen->height);
    }
    const qreal ratio = m_screen ? m_screen->devicePixelRatio() : 1;
    return QRect(area.topLeft(), QSize(qRound(area.width() / ratio), qRound(area.height() / ratio)));
}

void DesktopWindows::place(QWidget &window)
{
    // Qt 6.4 takes the backdrop for a window manager's frame around the window
    // (tests/e2e/e2e.sh and windowmanager.sh: the window centred), and would
    // place the window and not the frame: so it is placed here, in the
    // backdrop, centred as a window of its own is on the screen.
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created))
        return;
    const qreal ratio = m_backdrop.devicePixelRatio();
    const QSize area = m_backdrop.size();
    // A window larger than the backdrop keeps its top left corner in it,
    // where its menu bar is.
    const uint32_t place[] = {uint32_t(qRound(std::max(0, (area.width() - window.width()) / 2) * ratio)),
        uint32_t(qRound(std::max(0, (area.height() - window.height()) / 2) * ratio))};
    xcb_configure_window(
        connection, xcb_window_t(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    tellWherePlaced(window);
}

void DesktopWindows::tellWherePlaced(QWidget &window)
{
    // Qt 6.4 misses where a held window is when the backdrop moves
    // (tests/e2e/windowmanager.sh: the file menu at its place on ten starts).
    // It takes the window for one of the screen's own and learns its place
    // when it moves in the backdrop, not when the backdrop moves (a window
    // manager framing it, or placing it). A window manager's own way of
    // telling a program where its window is, a configure event sent to the
    // window, tells Qt.
    QWindow *handle = window.windowHandle();
    xcb_connection_t *connection = x11Connection();
    if (!handle || !connection || !window.testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto placeCookie = xcb_translate_coordinates(connection, id, root, 0, 0);
    const auto sizeCookie = xcb_get_geometry(connection, id);
    auto *place = xcb_translate_coordinates_reply(connection, placeCookie, nullptr);
    auto *size = xcb_get_geometry_reply(connection, sizeCookie, nullptr);
    if (place && size) {
        // xcb_send_event sends 32 bytes, the size of every X event, and the
        // configure event's structure holds only the 28 it uses.
        union {
            xcb_configure_notify_event_t configure;
            char bytes[32];
        } told{};
        static_assert(sizeof told == 32);
        told.configure.response_type = XCB_CONFIGURE_NOTIFY;
        told.configure.event = id;
        told.configure.window = id;
        told.configure.x = place->dst_x;
        told.configure.y = place->dst_y;
        told.configure.width = size->width;
        told.configure.height = size->height;
        xcb_send_event(connection, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, told.bytes);
        xcb_flush(connection);
    }
    std::free(place);
    std::free(size);
}
