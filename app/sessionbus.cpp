// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionbus.h"

#include <QByteArray>
#include <QDBusConnection>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <QTimer>

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kAnswerTimeout(1000);
// How long the window may wait for the accessibility bus's probe, which reads
// the screen and then knocks, in a millisecond on a machine at rest: on a
// machine busy enough for it to be late, the screen reader is not lost on
// that account, and a bus that never answers holds the window no longer.
constexpr std::chrono::milliseconds kAccessibilityGrace(100);
// The name Qt's accessibility bridge gives its connection to the
// accessibility bus.
const QString kQtAccessibilityConnection = QStringLiteral("a11y");

// The bus the D-Bus library finds by itself when no address is set, before it
// would start one: the user's own socket in the runtime folder.
std::string userBusAddress()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status { };
    if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != getuid())
        return {};
    return "unix:path=" + socket;
}

// D-Bus addresses escape bytes as %xx.
std::string unescaped(const std::string &value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += char(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The socket of the first entry of the address that names one: a path, or
// an abstract name (marked by a leading NUL). Empty if none does.
std::string socketName(const std::string &address, bool &isAbstract)
{
    std::size_t start = 0;
    while (start < address.size()) {
        std::size_t end = address.find(';', start);
        if (end == std::string::npos)
            end = address.size();
        const std::string entry = address.substr(start, end - start);
        start = end + 1;
        if (entry.rfind("unix:", 0) != 0)
            continue;
        std::size_t key = 5;
        while (key < entry.size()) {
            std::size_t comma = entry.find(',', key);
            if (comma == std::string::npos)
                comma = entry.size();
            const std::string pair = entry.substr(key, comma - key);
            key = comma + 1;
            for (const char *name : {"path=", "abstract="}) {
                if (pair.rfind(name, 0) == 0) {
                    isAbstract = name[0] == 'a';
                    return unescaped(pair.substr(std::strlen(name)));
                }
            }
        }
    }
    return {};
}

bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int ready = poll(&p, 1, int(left.count()));
        if (ready > 0)
            return (p.revents & events) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Whether a bus listens on the socket and answers the first step of its
// handshake, an authentication request, before the deadline: any answer will
// do, for the library tries other ways if this one is refused. Refused: the
// address names no local socket, no one listens there, or the peer hung up;
// a bus so refused costs Qt no wait either.
SessionBus::Reply knock(
    const std::string &name, bool isAbstract, std::chrono::steady_clock::time_point deadline)
{
    using Reply = SessionBus::Reply;
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    const std::size_t offset = isAbstract ? 1 : 0;
    if (name.empty() || name.size() + offset >= sizeof peer.sun_path)
        return Reply::Refused;
    std::memcpy(peer.sun_path + offset, name.data(), name.size());
    const auto length
        = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (isAbstract ? 0 : 1));

    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Reply::Refused;
    // A NUL byte, then the request, the user id written in decimal and its
    // digits in hexadecimal.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(getuid())) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", unsigned(digit));
        hello += pair;
    }
    hello += "\r\n";
    Reply reply = Reply::Refused;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&peer), length) == 0 || errno == EINPROGRESS
        || errno == EAGAIN) {
        reply = Reply::NotYet;
        if (waitFor(fd, POLLOUT, deadline)) {
            reply = Reply::Refused;
            if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == ssize_t(hello.size())) {
                std::string heard;
                char buffer[256];
                reply = Reply::NotYet;
                while (heard.find("\r\n") == std::string::npos && waitFor(fd, POLLIN, deadline)) {
                    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
                    if (got <= 0) {
                        reply = Reply::Refused;
                        break;
                    }
                    heard.append(buffer, std::size_t(got));
                }
                if (heard.find("\r\n") != std::string::npos)
                    reply = Reply::Answered;
            }
        }
    }
    close(fd);
    return reply;
}

SessionBus::Reply knock(const std::string &address)
{
    bool isAbstract = false;
    const std::string name = socketName(address, isAbstract);
    return knock(name, isAbstract, std::chrono::steady_clock::now() + kAnswerTimeout);
}

// The accessibility bus the X screen names, as Qt reads it: the AT_SPI_BUS
// property of the root window. Empty if there is none.
std::string accessibilityBusOnScreen(const std::string &display)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.c_str(), &screenNumber);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection, xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return {};
    constexpr std::string_view name = "AT_SPI_BUS";
    // Only if it exists: a screen that never named a bus has no such atom.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, name.size(), name.data()), nullptr);
    if (!atom)
        return {};
    const xcb_atom_t property = atom->atom;
    std::free(atom);
    if (property == XCB_ATOM_NONE)
        return {};
    xcb_get_property_reply_t *value = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, screens.data->root, property, XCB_ATOM_STRING, 0, 128), nullptr);
    if (!value)
        return {};
    std::string address(static_cast<const char *>(xcb_get_property_value(value)),
        std::size_t(xcb_get_property_value_length(value)));
    std::free(value);
    return address;
}

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

SessionBus::SessionBus()
    : m_sessionAddress(variable("DBUS_SESSION_BUS_ADDRESS"))
    , m_display(variable("DISPLAY"))
    , m_givenAccessibilityAddress(variable("AT_SPI_BUS_ADDRESS"))
{
    if (m_sessionAddress.empty())
        m_sessionAddress = userBusAddress();
}

void SessionBus::startProbe()
{
    // Each thread keeps its own copy of what it needs: a bus that never
    // answers keeps it waiting after the program has gone on, or ended.
    std::thread([address = m_sessionAddress, probe = m_session] {
        probe->reply.store(knock(address));
    }).detach();
    std::thread([display = m_display, given = m_givenAccessibilityAddress, probe = m_accessibility] {
        std::string address = given;
        if (address.empty() && !display.empty())
            address = accessibilityBusOnScreen(display);
        if (address.empty()) {
            probe->reply.store(Reply::NoBus);
            return;
        }
        probe->address = address;
        probe->reply.store(knock(address));
    }).detach();
}

// Qt 6.4's bridge waits out a bus that never answers, and the D-Bus library
// starts a bus where none is (tests/e2e/sessionbus.sh, and a11y-orca-deaf-
// session-bus: Orca on the live bus, the program on a deaf one).
void SessionBus::giveQtOnlyWhatAnswered()
{
    const bool sessionAnswered = m_session->reply.load() == Reply::Answered;
    if (!sessionAnswered)
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
    const auto graceEnd = std::chrono::steady_clock::now() + kAccessibilityGrace;
    while (m_accessibility->reply.load() == Reply::NotYet && std::chrono::steady_clock::now() < graceEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    switch (m_accessibility->reply.load()) {
    case Reply::Answered:
        // With the session bus, Qt finds the accessibility bus by itself (and
        // starts its bridge only when a screen reader runs); without it, it
        // is given the bus. A bus the user named is Qt's already.
        if (!sessionAnswered || !m_givenAccessibilityAddress.empty()) {
            qputenv("AT_SPI_BUS_ADDRESS", QByteArray::fromStdString(m_accessibility->address));
            m_accessibilityBusGiven = true;
        }
        break;
    case Reply::NotYet:
        // Qt would connect to it first, and wait for good.
        qputenv("AT_SPI_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
        break;
    case Reply::Refused:
        m_accessibilityBusGone = sessionAnswered && m_givenAccessibilityAddress.empty();
        break;
    case Reply::NoBus: break;
    }
}

void SessionBus::settleQtBridge() const
{
    if (m_accessibilityBusGone) {
        // Qt 6.4 keeps its failed connection to a gone bus under the name of
        // the accessibility bus's (tests/e2e/sessionbus.sh: a bus named on
        // the screen that has gone), so that the live one the session bus
        // names next would be taken for it. Let go of it before that answer
        // comes.
        if (!QDBusConnection(kQtAccessibilityConnection).isConnected())
            QDBusConnection::disconnectFromBus(kQtAccessibilityConnection);
        return;
    }
    if (!m_accessibilityBusGiven)
        return;
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    auto *bridge = integration ? dynamic_cast<QSpiAccessibleBridge *>(integration->accessibility()) : nullptr;
    if (!bridge)
        return;
    // Qt 6.4 leaves a bridge given its bus off (tests/e2e/sessionbus.sh: a
    // late session bus, the accessibility bus named on the screen). Started
    // as later versions of Qt do: on the event loop's first pass, once the
    // bridge's connection has settled.
    QTimer::singleShot(0, bridge, [bridge] {
        if (!bridge->isActive() && bridge->dBusConnection().isConnected())
            bridge->enabledChanged(true);
    });
}
