// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry.h"
#include "pictures.h"

#include <array>
#include <cstdint>

namespace sim {

class RunSequencer;
class SceneModel;

// What a tick has left on the scene, as far as the sound hears it.
struct TickScene {
    int phase = 2; // RunSequencer's, after the tick
    int step = 0;
    std::array<int, kNeuronCount> states{}; // neuron n's state at n - 1
    bool electrodeAtSoma = true;
    ScopePicture shown = ScopePicture::Oscivide;
    MusclePicture front = MusclePicture::MuscleRel;
};

// Read after RunSequencer::TimerTimer, with the screen and the muscle the
// window shows.
TickScene tickScene(
    const RunSequencer &run, const SceneModel &scene, ScopePicture shown, MusclePicture front);

// The lab's audio monitor beside the oscilloscope: each tick of a run, the
// sound of what the tick shows, as mono samples in [-1, 1] at a fixed rate.
// The inputs as they travel to the motoneuron and reach it, each kind with a
// sound of its own (an excitatory input a bright, high blip; an inhibitory
// one a dull, low one), the potential at the electrode as a tone whose pitch
// follows the trace across the screen (higher as it depolarises), the action
// potential as a short crack, the muscle's contraction as a low thump. At
// rest, and whenever no tick comes, silence: every sound ends within the
// tick that ends the run. The same ticks always give the same samples.
class AudioMonitor {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kTickSamples = kSampleRate / 10; // one 100 ms tick
    // What fadeOut gives: the sound under way brought down to silence.
    static constexpr int kFadeSamples = kSampleRate / 50;
    // The pitch of the resting potential; the trace bends it.
    static constexpr double kRestingHz = 440.0;
    // The columns of the trace swept by the tone, over this many ticks from
    // the one that shows it.
    static constexpr int kSweepTicks = 6;

    // Writes the tick's kTickSamples samples.
    void renderTick(const TickScene &tick, float *out);
    // Writes kFadeSamples samples: what is still sounding, faded out; for a
    // sound turned off in the middle of a run. The monitor is silent after.
    void fadeOut(float *out);
    // Back to silence, as when made.
    void reset() { *this = AudioMonitor(); }

    // The tone's pitch for a row of the trace (kRestingHz at rest).
    static double pitchForRow(double row);

private:
    struct Voice {
        enum Kind { Excitatory, Inhibitory, Crack, Thump } kind = Excitatory;
        std::int64_t start = 0; // in samples since the monitor was made
        double gain = 0;
    };
    // A tick starts at most one sound an input, a crack and a thump; only a
    // crack goes on into the next tick.
    static constexpr int kMostVoices = kNeuronCount + 3;
    void add(Voice voice);
    void schedule(const TickScene &tick);
    double voiceSample(const Voice &voice, std::int64_t t) const;
    static int voiceLength(Voice::Kind kind);
    double toneSample(ScopePicture shown, int u);
    double mix(ScopePicture shown, int u, int i);

    std::int64_t m_clock = 0; // samples since the monitor was made
    std::array<Voice, kMostVoices> m_voices{};
    int m_voiceCount = 0;
    ScopePicture m_shown = ScopePicture::Oscivide; // the last tick's, and its sweep sample
    int m_lastSweep = -1;
    double m_tonePhase = 0;
    double m_toneGain = 0; // ramped, so that the tone never starts or stops at once
};

// However many sounds meet, the samples stay below this level: above a
// comfortable one they are bent down smoothly rather than clipped.
inline constexpr double kAudioCeiling = 0.9;

} // namespace sim
