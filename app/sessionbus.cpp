// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionbus.h"

#include <QByteArray>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kAnswerTimeout(1000);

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
// do, for the library tries other ways if this one is refused.
bool answers(const std::string &name, bool isAbstract, std::chrono::steady_clock::time_point deadline)
{
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    const std::size_t offset = isAbstract ? 1 : 0;
    if (name.empty() || name.size() + offset >= sizeof peer.sun_path)
        return false;
    std::memcpy(peer.sun_path + offset, name.data(), name.size());
    const auto length
        = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.size() + (isAbstract ? 0 : 1));

    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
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
    bool alive = false;
    if ((connect(fd, reinterpret_cast<const sockaddr *>(&peer), length) == 0 || errno == EINPROGRESS
            || errno == EAGAIN)
        && waitFor(fd, POLLOUT, deadline)
        && send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == ssize_t(hello.size())) {
        std::string reply;
        char buffer[256];
        while (reply.find("\r\n") == std::string::npos && waitFor(fd, POLLIN, deadline)) {
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            reply.append(buffer, std::size_t(got));
        }
        alive = reply.find("\r\n") != std::string::npos;
    }
    close(fd);
    return alive;
}

} // namespace

SessionBus::SessionBus()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    m_address = address && *address ? std::string(address) : userBusAddress();
}

void SessionBus::startProbe()
{
    // The thread keeps its own copy of what it needs: a bus that never
    // answers keeps it waiting after the program has gone on, or ended.
    std::thread([address = m_address, answered = m_answered] {
        bool isAbstract = false;
        const std::string name = socketName(address, isAbstract);
        answered->store(answers(name, isAbstract, std::chrono::steady_clock::now() + kAnswerTimeout));
    }).detach();
}

void SessionBus::keepQtOffItUnlessItAnswered() const
{
    if (!m_answered->load())
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}
