// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopwindows.h"

#include "screencentre.h"
#include "tecrannoir.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    auto *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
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

// Kept out of the task bar and the pager. Written on a window that is not
// mapped: Qt adds its own states (full screen, modal) to these when it shows
// the window, and the window manager reads them all when it maps it.
void setSkipTaskbar(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t states[]
        = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"), atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_STATE"),
        XCB_ATOM_ATOM, 32, 2, states);
}

// A window manager that keeps to the desktop standards names itself by a
// window of its own, which names itself in turn; a property left on the root
// window by one that has gone names a window that no longer does.
bool windowManagerRuns(xcb_connection_t *connection)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto namedBy = [connection, check](xcb_window_t window) -> xcb_window_t {
        auto *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t named = XCB_NONE;
        if (reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
            named = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        std::free(reply);
        return named;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t own = namedBy(root);
    return own != XCB_NONE && namedBy(own) == own;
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
    m_x11 = x11Connection() != nullptr;
    m_inside = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || (m_x11 && windowManagerRuns(x11Connection()));
    if (m_inside) {
        backdrop.paintItself();
        // Taken into the backdrop, the window loses its keyboard focus, which
        // the backdrop's first control would then take (the door button, so
        // that the first Space ended the module): the window's own first
        // control is where the keyboard starts, as in a window of its own.
        QWidget *focused = form.focusWidget();
        form.setParent(&backdrop, Qt::Widget);
        about.setParent(&backdrop, Qt::Widget);
        form.hide();
        about.hide();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    } else {
        // Qt names a window's parent to the window manager for dialogs only.
        for (QWidget *window : {&form, &about})
            window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    // The task bar entry is the backdrop's: window managers that follow the
    // desktop standards neither list a window transient for another nor
    // minimise it on its own, but minimise and bring back the transients
    // with the window they are transient for.
    backdrop.setWindowTitle(form.windowTitle());
    if (m_x11 && backdrop.testAttribute(Qt::WA_WState_Created))
        setWindowClass(x11Connection(), xcb_window_t(backdrop.winId()));
    if (m_inside && backdrop.windowHandle())
        backdrop.windowHandle()->installEventFilter(this);
    backdrop.installEventFilter(this);
    form.installEventFilter(this);
    about.installEventFilter(this);
    // Any change of the screens is a reason to look again: when monitors
    // change quickly one after another, not every change names the primary.
    const auto lookAgain = [this] { QTimer::singleShot(0, this, &DesktopWindows::followPrimaryScreen); };
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, lookAgain);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, lookAgain);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, lookAgain);
    followPrimaryScreen();
}

bool DesktopWindows::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (auto *window = qobject_cast<QWindow *>(watched)) {
        // The pointer's place on the screen comes with each press from the X
        // server; where Qt believes the window to be shows in the same press.
        // A window manager that placed the window without a word to Qt
        // leaves the two apart, and every menu opened from the menu bar would
        // open where Qt believes it, at the screen's corner.
        if (type == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint believed = window->mapToGlobal(mouse->position().toPoint());
            const QPoint actual = mouse->globalPosition().toPoint();
            if (believed != actual)
                window->setPosition(window->position() + actual - believed);
        }
        QWidget *shown = m_inside ? static_cast<QWidget *>(&m_backdrop) : &m_form;
        if (type == QEvent::Expose && !m_iconSet && window == shown->windowHandle()) {
            // The task bar's picture of the program, once the simulation
            // window's first frame is painted: decoding it is no part of the
            // way there.
            m_iconSet = true;
            QTimer::singleShot(0, this, [this] { m_backdrop.setWindowIcon(programIcon()); });
        }
        return false;
    }

    auto *widget = static_cast<QWidget *>(watched);
    const bool topLevel = widget->isWindow();
    if (type == QEvent::Show && topLevel && widget != &m_backdrop) {
        // The window exists and is not mapped yet: the window manager reads all
        // of this when it maps it.
        QWindow *handle = widget->windowHandle();
        handle->setTransientParent(m_backdrop.windowHandle());
        handle->setScreen(m_backdrop.windowHandle() ? m_backdrop.windowHandle()->screen() : m_screen.data());
        if (m_x11) {
            xcb_connection_t *connection = x11Connection();
            setWindowClass(connection, xcb_window_t(widget->winId()));
            // For the task bars that list transient windows all the same.
            setSkipTaskbar(connection, xcb_window_t(widget->winId()));
            handle->removeEventFilter(this);
            handle->installEventFilter(this);
        }
    } else if (type == QEvent::WindowActivate && topLevel && m_x11 && widget != &m_backdrop) {
        syncPositionWithServer(*widget);
    } else if (type == QEvent::WindowStateChange && (widget == &m_form || widget == &m_backdrop)
        && !m_inside) {
        minimiseTogether(widget->windowState() & Qt::WindowMinimized);
    } else if (type == QEvent::Resize && widget == &m_backdrop && m_inside) {
        ui::centreOnScreen(m_form);
        ui::centreOnScreen(m_about);
    }
    return false;
}

void DesktopWindows::followPrimaryScreen()
{
    // Any screen's new size is a reason to fit again, not only the one that
    // was the primary when last looked: a monitor taken away and put back at
    // once can come back as the same screen with a new size, the primary
    // again, with no word of a new primary.
    for (QScreen *screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, &DesktopWindows::fitToScreen, Qt::UniqueConnection);
    m_screen = QGuiApplication::primaryScreen();
    fitToScreen();
}

void DesktopWindows::fitToScreen()
{
    if (!m_screen)
        return;
    if (QWindow *handle = m_backdrop.windowHandle())
        handle->setScreen(m_screen);
    // With every output off Qt knows of no screen but a fake one of no size;
    // the X server's root window is still there, and what it shows is seen
    // when an output comes back.
    if (m_x11 && m_screen->geometry().isEmpty()) {
        const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(x11Connection())).data;
        const int ratio = std::max(1, qRound(m_backdrop.devicePixelRatio()));
        ui::setAreaWithoutScreen(QRect(0, 0, root->width_in_pixels / ratio, root->height_in_pixels / ratio));
    }
    const QRect area = ui::screenArea();
    if (m_backdrop.geometry() != area)
        m_backdrop.setGeometry(area);
    if (!m_inside) {
        for (QWidget *window : {&m_form, &m_about}) {
            if (QWindow *handle = window->windowHandle())
                handle->setScreen(m_screen);
            ui::centreOnScreen(*window);
        }
    }
}

void DesktopWindows::minimiseTogether(bool minimised)
{
    // Only a change counts: the backdrop's going full screen at the start is a
    // change of state too, before the simulation window is shown.
    if (minimised == m_minimised)
        return;
    m_minimised = minimised;
    // Window managers minimise and bring back the transients with the
    // backdrop, and the backdrop with a transient, each in their own way:
    // whichever window they name first, the other follows. A request for a
    // window already in that state is one the window manager ignores.
    QWidget &front = m_about.isVisible() ? m_about : m_form;
    if (minimised) {
        if (!(m_backdrop.windowState() & Qt::WindowMinimized))
            m_backdrop.showMinimized();
        if (front.isVisible() && !(front.windowState() & Qt::WindowMinimized))
            front.showMinimized();
    } else {
        if (m_backdrop.windowState() & Qt::WindowMinimized)
            m_backdrop.showFullScreen();
        if (front.windowState() & Qt::WindowMinimized)
            front.showNormal();
        front.raise();
        front.activateWindow();
    }
}

void DesktopWindows::syncPositionWithServer(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    QWindow *handle = window.windowHandle();
    if (!connection || !handle)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, xcb_window_t(window.winId()), root, 0, 0), nullptr);
    if (!reply)
        return;
    const qreal ratio = handle->devicePixelRatio();
    const QPoint actual(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
    std::free(reply);
    if (actual != handle->position())
        handle->setPosition(actual);
}
