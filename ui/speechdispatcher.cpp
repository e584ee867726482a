// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speechservice.h"

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include <dlfcn.h>

namespace ui {

namespace {

// The library is opened rather than linked, so that a student who never asks
// for the voice loads none of it; its header gives the functions' types.
struct Library {
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_close) close = nullptr;

    bool load()
    {
        void *handle = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        open = reinterpret_cast<decltype(open)>(dlsym(handle, "spd_open2"));
        setLanguage = reinterpret_cast<decltype(setLanguage)>(dlsym(handle, "spd_set_language"));
        say = reinterpret_cast<decltype(say)>(dlsym(handle, "spd_say"));
        cancel = reinterpret_cast<decltype(cancel)>(dlsym(handle, "spd_cancel"));
        close = reinterpret_cast<decltype(close)>(dlsym(handle, "spd_close"));
        // Left loaded: it is needed until the program ends.
        return open && setLanguage && say && cancel && close;
    }
};

// What the caller and the speaking thread share. The thread outlives the
// caller when the service hangs: it then holds this on its own.
struct Line {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> next; // the latest sentence not yet passed on
    bool stop = false;
    bool done = false;
};

// Tells the caller, unless it has gone: it stops the line under the same lock.
void tell(Line &line, const Answered &answered, bool reached)
{
    const std::scoped_lock lock(line.mutex);
    if (!line.stop)
        answered(reached);
}

// Connects, with autospawn, then passes each latest sentence on, cancelling
// the one before. Every call may block for as long as the service takes,
// which is why they are made here.
void speak(std::shared_ptr<Line> line, Answered answered)
{
    Library spd;
    SPDConnection *connection = nullptr;
    if (spd.load()) {
        char *error = nullptr;
        connection = spd.open("quelvane", "voix", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::free(error);
    }
    if (connection && spd.setLanguage(connection, "fr") != 0) {
        spd.close(connection);
        connection = nullptr;
    }
    tell(*line, answered, connection != nullptr);
    for (;;) {
        std::unique_lock lock(line->mutex);
        line->changed.wait(lock, [&] { return line->stop || line->next; });
        if (line->stop)
            break;
        const std::string sentence = std::move(*line->next);
        line->next.reset();
        lock.unlock();
        if (!connection)
            continue;
        if (spd.cancel(connection) != 0
            || (!sentence.empty() && spd.say(connection, SPD_TEXT, sentence.c_str()) < 0)) {
            // The service went away: said once, and silent from then on.
            spd.close(connection);
            connection = nullptr;
            tell(*line, answered, false);
        }
    }
    if (connection)
        spd.close(connection);
    const std::scoped_lock lock(line->mutex);
    line->done = true;
    line->changed.notify_all();
}

class SpeechDispatcher : public SpeechService {
public:
    explicit SpeechDispatcher(Answered answered)
        : m_line(std::make_shared<Line>())
        , m_thread(speak, m_line, std::move(answered))
    {
    }

    ~SpeechDispatcher() override
    {
        std::unique_lock lock(m_line->mutex);
        m_line->stop = true;
        m_line->changed.notify_all();
        // A service that hangs is not waited for: the program ends all the same.
        if (m_line->changed.wait_for(lock, std::chrono::seconds(1), [this] { return m_line->done; })) {
            lock.unlock();
            m_thread.join();
        } else {
            m_thread.detach();
        }
    }

    void say(const std::string &sentence) override
    {
        const std::scoped_lock lock(m_line->mutex);
        m_line->next = sentence;
        m_line->changed.notify_all();
    }

private:
    std::shared_ptr<Line> m_line;
    std::thread m_thread;
};

} // namespace

std::unique_ptr<SpeechService> connectSpeechDispatcher(Answered answered)
{
    return std::make_unique<SpeechDispatcher>(std::move(answered));
}

} // namespace ui
