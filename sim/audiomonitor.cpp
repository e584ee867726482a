// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiomonitor.h"

#include "runsequencer.h"
#include "scenemodel.h"
#include "scopetraces.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kRate = AudioMonitor::kSampleRate;

constexpr int samples(double ms) { return int(ms * kRate / 1000.0); }

// An input's blip starts this long into the tick, one neuron after another,
// so that three inputs are heard as three; the last ends within the tick.
constexpr int kFirstBlip = samples(2);
constexpr int kBlipSpacing = samples(12);

constexpr int kExcitatoryLength = samples(30);
constexpr int kInhibitoryLength = samples(45);
constexpr int kCrackLength = samples(16);
constexpr int kThumbLength = samples(95);

constexpr double kExcitatoryLevel = 0.14;
constexpr double kInhibitoryLevel = 0.2; // low notes sound softer
constexpr double kToneLevel = 0.11;
constexpr double kCrackLevel = 0.4;
constexpr double kThumpLevel = 0.3;

// The tone comes and goes over this long, and ends this long before its sweep.
constexpr int kToneRamp = samples(6);
constexpr int kSweepSamples = AudioMonitor::kSweepTicks * AudioMonitor::kTickSamples;

// sin(2 pi cycles), from a polynomial: the same samples on every machine,
// and no trigonometry library in the page.
double wave(double cycles)
{
    double x = cycles - std::floor(cycles + 0.5); // in [-0.5, 0.5)
    if (x > 0.25)
        x = 0.5 - x;
    else if (x < -0.25)
        x = -0.5 - x;
    const double y = kTwoPi * x;
    const double y2 = y * y;
    return y
        * (1
            + y2 / -6 * (1 + y2 / -20 * (1 + y2 / -42 * (1 + y2 / -72 * (1 + y2 / -110 * (1 + y2 / -156))))));
}

// From 0 to 1 as half a cosine, for u from 0 to 1.
double smoothStep(double u)
{
    const double s = wave(u / 4);
    return s * s;
}

// Rises over `rise` samples as half a cosine, holds, and falls the same way
// over the last `fall` samples of `length`: never a step.
double edges(int t, int length, int rise, int fall)
{
    if (t < 0 || t >= length)
        return 0.0;
    double g = 1.0;
    if (t < rise)
        g *= smoothStep(double(t) / rise);
    if (t > length - fall)
        g *= smoothStep(double(length - t) / fall);
    return g;
}

// Noise for the crack, the same on every run: sample i's value in [-1, 1)
// from a hash of i.
double white(int i)
{
    std::uint32_t h = std::uint32_t(i) * 0x9e3779b9u + 0x2545f491u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return double(h >> 8) / double(1u << 23) - 1.0;
}
// Smoothed a little, so that it crackles rather than hisses.
double crackNoise(int i) { return 0.5 * white(i) + 0.3 * white(i - 1) + 0.2 * white(i - 2); }

// Bends sums above a comfortable level down towards kAudioCeiling, smoothly.
double softLimit(double x)
{
    constexpr double knee = 0.6;
    const double a = std::fabs(x);
    if (a <= knee)
        return x;
    const double over = (a - knee) / (kAudioCeiling - knee);
    const double bent = knee + (kAudioCeiling - knee) * over / (1 + over);
    return x < 0 ? -bent : bent;
}

bool isActionPotential(ScopePicture p) { return p == ScopePicture::Osci3 || p == ScopePicture::OsciPA; }

// The column at which a trace reaches its peak: where the crack sounds.
double spikeColumn(ScopePicture picture)
{
    double best = kTraceFirstX;
    for (double x = kTraceFirstX; x < kScopeWidth; x += 0.25)
        if (traceRow(picture, x) < traceRow(picture, best))
            best = x;
    return best;
}

// The sample of the sweep a tick's first sample is, or -1 outside it.
int sweepStart(const TickScene &tick)
{
    if (tick.phase != RunSequencer::Motoneuron || tick.shown == ScopePicture::Oscivide)
        return -1;
    const int into = tick.step - RunSequencer::traceStep(tick.electrodeAtSoma);
    if (into < 0 || into >= AudioMonitor::kSweepTicks)
        return -1;
    return into * AudioMonitor::kTickSamples;
}

} // namespace

TickScene tickScene(const RunSequencer &run, const SceneModel &scene, ScopePicture shown, MusclePicture front)
{
    TickScene t;
    t.phase = run.Phase();
    t.step = run.Step();
    for (int n = 1; n <= kNeuronCount; ++n)
        t.states[std::size_t(n - 1)] = scene.NeuronState(n);
    t.electrodeAtSoma = scene.ElectrodeAtSoma();
    t.shown = shown;
    t.front = front;
    return t;
}

double AudioMonitor::pitchForRow(double row)
{
    // Compressed, so that the dip of -1 (a few rows) is still heard clearly
    // below rest and an action potential (a hundred rows) stays pleasant:
    // a few semitones for -1, nine for +1, twelve for +2, fifteen at the
    // spike's top.
    const double rows = kRestingRow - row;
    const double semitones = 1.4 * rows / (1 + std::fabs(rows) / 12);
    return kRestingHz * std::pow(2.0, semitones / 12.0);
}

int AudioMonitor::voiceLength(Voice::Kind kind)
{
    switch (kind) {
    case Voice::Excitatory: return kExcitatoryLength;
    case Voice::Inhibitory: return kInhibitoryLength;
    case Voice::Crack: return kCrackLength;
    case Voice::Thump: return kThumbLength;
    }
    return 0;
}

void AudioMonitor::add(Voice voice)
{
    if (m_voiceCount < kMostVoices)
        m_voices[std::size_t(m_voiceCount++)] = voice;
}

void AudioMonitor::schedule(const TickScene &tick)
{
    // The inputs on their way, louder as they near the motoneuron, and at
    // the tick that takes their dots away, arriving.
    if (tick.phase == RunSequencer::Presynaptic && tick.step >= 0 && tick.step <= 10) {
        const double gain = tick.step == 10 ? 1.0 : 0.3 + 0.04 * tick.step;
        for (int n = 0; n < kNeuronCount; ++n) {
            const int state = tick.states[std::size_t(n)];
            if (state == SceneModel::Inactive)
                continue;
            add({state == SceneModel::Excitatory ? Voice::Excitatory : Voice::Inhibitory,
                m_clock + kFirstBlip + n * kBlipSpacing, gain});
        }
    }
    const int sweep = sweepStart(tick);
    if (sweep >= 0 && isActionPotential(tick.shown)) {
        const double column = spikeColumn(tick.shown);
        const int at = int((column - kTraceFirstX) / (kScopeWidth - kTraceFirstX) * kSweepSamples);
        if (at >= sweep && at < sweep + kTickSamples)
            add({Voice::Crack, m_clock + (at - sweep), 1.0});
    }
    if (tick.phase == RunSequencer::Ended && tick.front == MusclePicture::MuscleCont)
        add({Voice::Thump, m_clock, 1.0});
}

double AudioMonitor::voiceSample(const Voice &voice, std::int64_t t) const
{
    const int i = int(t - voice.start);
    const double s = double(i) / kRate;
    switch (voice.kind) {
    case Voice::Excitatory: {
        // Bright: a high note and its octave, struck quickly and short.
        const double e = edges(i, kExcitatoryLength, samples(1.5), samples(4)) * std::exp(-s / 0.008);
        const double f = 1320.0;
        return kExcitatoryLevel * voice.gain * e * (wave(f * s) + 0.35 * wave(2 * f * s));
    }
    case Voice::Inhibitory: {
        // Dull: a low, pure note that swells gently and sinks as it goes.
        const double e = edges(i, kInhibitoryLength, samples(8), samples(10)) * std::exp(-s / 0.03);
        return kInhibitoryLevel * voice.gain * e * wave(262.0 * s - 0.5 * 600.0 * s * s);
    }
    case Voice::Crack: {
        // Sharp: a burst of noise over a high ring, gone in a few milliseconds.
        const double e = edges(i, kCrackLength, samples(0.5), samples(4)) * std::exp(-s / 0.005);
        return kCrackLevel * voice.gain * e * (crackNoise(i) + 0.5 * wave(3200.0 * s));
    }
    case Voice::Thump: {
        // The muscle: a low knock that falls in pitch, with the harmonics a
        // small loudspeaker can play.
        const double e = edges(i, kThumbLength, samples(6), samples(60));
        const double cycles = 110.0 * s - 0.5 * 400.0 * s * s;
        return kThumpLevel * voice.gain * e
            * (wave(cycles) + 0.5 * wave(2 * cycles) + 0.25 * wave(3 * cycles));
    }
    }
    return 0.0;
}

double AudioMonitor::toneSample(ScopePicture shown, int u)
{
    // u: the sample of the sweep, or -1 outside it.
    const bool on = u >= 0 && u < kSweepSamples - kToneRamp;
    m_toneGain = std::clamp(m_toneGain + (on ? 1.0 : -1.0) / kToneRamp, 0.0, 1.0);
    if (m_toneGain == 0.0) {
        m_tonePhase = 0.0;
        return 0.0;
    }
    double hz = kRestingHz;
    if (u >= 0 && u < kSweepSamples) {
        const double column = kTraceFirstX + (kScopeWidth - kTraceFirstX) * double(u) / kSweepSamples;
        hz = pitchForRow(traceRow(shown, column));
    }
    m_tonePhase += hz / kRate;
    if (m_tonePhase >= 1.0)
        m_tonePhase -= 1.0;
    return kToneLevel * smoothStep(m_toneGain) * (wave(m_tonePhase) + 0.2 * wave(2 * m_tonePhase));
}

double AudioMonitor::mix(ScopePicture shown, int u, int i)
{
    double sum = toneSample(shown, u);
    const std::int64_t t = m_clock + i;
    for (int n = 0; n < m_voiceCount; ++n)
        if (const Voice &v = m_voices[std::size_t(n)]; t >= v.start && t < v.start + voiceLength(v.kind))
            sum += voiceSample(v, t);
    return softLimit(sum);
}

void AudioMonitor::renderTick(const TickScene &tick, float *out)
{
    schedule(tick);
    const int sweep = sweepStart(tick);
    for (int i = 0; i < kTickSamples; ++i)
        out[i] = float(mix(tick.shown, sweep < 0 ? -1 : sweep + i, i));
    m_clock += kTickSamples;
    int kept = 0;
    for (int n = 0; n < m_voiceCount; ++n)
        if (const Voice &v = m_voices[std::size_t(n)]; v.start + voiceLength(v.kind) > m_clock)
            m_voices[std::size_t(kept++)] = v;
    m_voiceCount = kept;
    m_shown = tick.shown;
    m_lastSweep = sweep;
}

void AudioMonitor::fadeOut(float *out)
{
    // What was sounding goes on as it would, under a falling gain.
    for (int i = 0; i < kFadeSamples; ++i) {
        const double gain = smoothStep(1.0 - double(i) / kFadeSamples);
        const int u = m_lastSweep < 0 ? -1 : m_lastSweep + kTickSamples + i;
        out[i] = float(gain * mix(m_shown, u, i));
    }
    reset();
}

} // namespace sim
