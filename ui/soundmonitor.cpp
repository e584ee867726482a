// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundmonitor.h"

#include <pulse/simple.h>

#include <condition_variable>
#include <deque>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <vector>

namespace ui {

namespace {

using Samples = std::vector<float>;

// The server holds this much ahead of what is heard, so that a tick that
// comes a little late never leaves a gap: the sound follows the picture by
// that much.
constexpr int kAheadMs = 200;
// What waits to be played if the server stops taking it; older ticks go.
constexpr std::size_t kMostWaiting = 8;

} // namespace

struct SoundMonitor::Playback {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Samples> waiting;
    SoundMonitor *owner = nullptr; // none once the monitor has gone
    bool failed = false;

    void push(Samples samples)
    {
        {
            const std::lock_guard lock(mutex);
            if (failed)
                return;
            waiting.push_back(std::move(samples));
            while (waiting.size() > kMostWaiting)
                waiting.pop_front();
        }
        wake.notify_one();
    }

    void fail()
    {
        const std::lock_guard lock(mutex);
        failed = true;
        waiting.clear();
        if (owner)
            QMetaObject::invokeMethod(
                owner,
                [o = owner] {
                    if (!o->m_unavailable) {
                        o->m_unavailable = true;
                        emit o->unavailable();
                    }
                },
                Qt::QueuedConnection);
    }

    // On the playback thread: connects, then plays what comes until the
    // monitor goes or the server does.
    static void play(const std::shared_ptr<Playback> &self)
    {
        void *library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            self->fail();
            return;
        }
        const auto open = reinterpret_cast<decltype(&pa_simple_new)>(dlsym(library, "pa_simple_new"));
        const auto write = reinterpret_cast<decltype(&pa_simple_write)>(dlsym(library, "pa_simple_write"));
        const auto close = reinterpret_cast<decltype(&pa_simple_free)>(dlsym(library, "pa_simple_free"));
        if (!open || !write || !close) {
            self->fail();
            return;
        }
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, sim::AudioMonitor::kSampleRate, 1};
        const auto bytes = std::uint32_t(sim::AudioMonitor::kSampleRate * kAheadMs / 1000 * sizeof(float));
        const pa_buffer_attr buffer{
            std::uint32_t(-1), bytes, std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1)};
        int error = 0;
        pa_simple *stream = open(nullptr, "Quelvane", PA_STREAM_PLAYBACK, nullptr, "Oscilloscope", &spec,
            nullptr, &buffer, &error);
        if (!stream) {
            self->fail();
            return;
        }
        for (;;) {
            Samples samples;
            {
                std::unique_lock lock(self->mutex);
                self->wake.wait(lock, [&] { return !self->owner || !self->waiting.empty(); });
                if (!self->owner)
                    break;
                samples = std::move(self->waiting.front());
                self->waiting.pop_front();
            }
            if (write(stream, samples.data(), samples.size() * sizeof(float), &error) < 0) {
                self->fail();
                break;
            }
        }
        close(stream);
    }
};

SoundMonitor::SoundMonitor(QObject *parent)
    : QObject(parent)
    , m_playback(std::make_shared<Playback>())
{
    m_playback->owner = this;
    // Never joined: a server that does not answer may hold it in its
    // connect for as long as it likes, and the program must not wait for it.
    std::thread([playback = m_playback] { Playback::play(playback); }).detach();
}

SoundMonitor::~SoundMonitor()
{
    {
        const std::lock_guard lock(m_playback->mutex);
        m_playback->owner = nullptr;
    }
    m_playback->wake.notify_one();
}

void SoundMonitor::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        Samples fade(sim::AudioMonitor::kFadeSamples);
        m_monitor.fadeOut(fade.data());
        m_playback->push(std::move(fade));
    }
}

void SoundMonitor::tick(const sim::TickScene &scene)
{
    if (!m_on || m_unavailable)
        return;
    Samples samples(sim::AudioMonitor::kTickSamples);
    m_monitor.renderTick(scene, samples.data());
    m_playback->push(std::move(samples));
}

} // namespace ui
