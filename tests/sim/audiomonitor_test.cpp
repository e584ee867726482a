// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiomonitor.h"
#include "fakewindow.h"
#include "runsequencer.h"
#include "scenemodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using sim::AudioMonitor;
using sim::RunSequencer;
using sim::SceneModel;

namespace {

constexpr int kTick = AudioMonitor::kTickSamples;
constexpr double kRate = AudioMonitor::kSampleRate;
constexpr double kPi = 3.14159265358979323846;

// The largest change from one sample to the next that a sound of this
// monitor makes: a sine of 0.4 at 6 kHz, the top of its crack. A loud
// sound that starts or stops at once steps by its whole level.
constexpr double kLargestStep = 2 * kPi * 6000 / kRate * 0.4;
// and where silence begins or ends, the sample next to it is nearly silent.
constexpr double kEdgeOfSilence = 0.005;

// One run's sound, tick by tick: tick k (1 to 24) at samples (k - 1) * kTick.
struct RunSound {
    std::vector<float> samples;
    std::vector<float> tick(int first, int last = 0) const
    {
        last = last ? last : first;
        return {samples.begin() + (first - 1) * kTick, samples.begin() + last * kTick};
    }
};

// states: one digit per neuron, 0 inactive, 1 excitatory, 2 inhibitory.
RunSound soundOf(const char *states, bool atSoma = true, int firstHeardTick = 1)
{
    FakeWindow window;
    SceneModel scene(window);
    RunSequencer run(scene, window);
    scene.FormActivate();
    for (int n = 1; n <= 5; ++n)
        for (int k = 0; k < states[n - 1] - '0'; ++k)
            scene.ShapeMouseDown(n);
    if (!atSoma)
        scene.ElectMouseDown();
    AudioMonitor monitor;
    RunSound sound;
    sound.samples.assign(std::size_t(24 * kTick), 0.0f);
    run.ButDepartClick();
    for (int tick = 1; run.isRunning(); ++tick) {
        run.TimerTimer();
        if (tick >= firstHeardTick)
            monitor.renderTick(sim::tickScene(run, scene, window.scope, window.muscle),
                sound.samples.data() + (tick - 1) * kTick);
    }
    return sound;
}

double rms(const std::vector<float> &s)
{
    double sum = 0;
    for (float v : s)
        sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

double largestStep(const std::vector<float> &s)
{
    double step = std::fabs(s.front());
    for (std::size_t i = 1; i < s.size(); ++i)
        step = std::max(step, double(std::fabs(s[i] - s[i - 1])));
    return std::max(step, double(std::fabs(s.back())));
}

// The loudest sample next to silence (four samples of zero or more): a
// sound that starts or stops abruptly.
double edgeOfSilence(const std::vector<float> &s)
{
    const auto silentAt = [&](std::size_t from, int step) {
        for (int k = 0; k < 4; ++k, from += std::size_t(step))
            if (from >= s.size() || s[from] != 0)
                return false;
        return true;
    };
    double edge = std::max(std::fabs(s.front()), std::fabs(s.back()));
    for (std::size_t i = 4; i + 4 < s.size(); ++i)
        if (s[i] != 0 && (silentAt(i - 1, -1) || silentAt(i + 1, 1)))
            edge = std::max(edge, double(std::fabs(s[i])));
    return edge;
}

// The power-weighted mean frequency of a stretch of sound, from 50 Hz to 8 kHz.
double spectralCentroid(const std::vector<float> &s)
{
    double weighted = 0, total = 0;
    for (double f = 50; f <= 8000; f += 25) {
        const double w = 2 * kPi * f / kRate;
        double re = 0, im = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            re += s[i] * std::cos(w * double(i));
            im += s[i] * std::sin(w * double(i));
        }
        weighted += f * (re * re + im * im);
        total += re * re + im * im;
    }
    return weighted / total;
}

// The pitch of a pure enough tone, from the time between its first and last
// upward zero crossings.
double pitch(const std::vector<float> &s)
{
    double first = -1, last = -1;
    int periods = -1;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            const double at = double(i - 1) + s[i - 1] / double(s[i - 1] - s[i]);
            (first < 0 ? first : last) = at;
            last = at;
            ++periods;
        }
    }
    return periods > 0 ? periods * kRate / (last - first) : 0.0;
}

// The tone's lowest and highest pitch over its sweep, in 10 ms pieces.
std::pair<double, double> pitchRange(const std::vector<float> &sweep)
{
    const std::size_t piece = std::size_t(kRate / 100);
    double low = 1e9, high = 0;
    for (std::size_t at = piece; at + 2 * piece <= sweep.size(); at += piece) {
        const double p = pitch({sweep.begin() + long(at), sweep.begin() + long(at + piece)});
        low = std::min(low, p);
        high = std::max(high, p);
    }
    return {low, high};
}

// The ticks of the motoneuron's pass that the tone sweeps, at the cell body.
constexpr int kSweepFirstTick = 13;
constexpr int kSweepLastTick = kSweepFirstTick + AudioMonitor::kSweepTicks - 1;

TEST(AudioMonitor, IsSilentAtRest)
{
    AudioMonitor monitor;
    std::vector<float> tick(kTick, 1.0f);
    monitor.renderTick(sim::TickScene{}, tick.data());
    EXPECT_EQ(rms(tick), 0.0);
}

TEST(AudioMonitor, SoundsTheInputsOfARunAndFallsSilentWhenItEnds)
{
    const RunSound sound = soundOf("11020");
    for (int tick = 1; tick <= 11; ++tick)
        EXPECT_GT(rms(sound.tick(tick)), 0.01) << "tick " << tick;
    EXPECT_GT(rms(sound.tick(kSweepFirstTick, kSweepLastTick)), 0.03);
    // No action potential, no muscle: silence from the end of the sweep.
    EXPECT_EQ(rms(sound.tick(kSweepLastTick + 1, 24)), 0.0);
}

TEST(AudioMonitor, AnExcitatoryAndAnInhibitoryInputSoundUnlike)
{
    const double excitatory = spectralCentroid(soundOf("00100").tick(1, 11));
    const double inhibitory = spectralCentroid(soundOf("00200").tick(1, 11));
    EXPECT_GT(excitatory, 2.5 * inhibitory) << excitatory << " Hz against " << inhibitory << " Hz";
    // Both together: each is heard in the mix.
    const std::vector<float> both = soundOf("00120").tick(1, 11);
    const double mixed = spectralCentroid(both);
    EXPECT_LT(mixed, 0.8 * excitatory);
    EXPECT_GT(mixed, 1.25 * inhibitory);
}

TEST(AudioMonitor, EachInputIsHeardApart)
{
    // Three inputs arriving are three blips, one after another.
    const std::vector<float> arrival = soundOf("10101").tick(11);
    const std::size_t piece = std::size_t(kRate / 1000);
    int blips = 0;
    bool loud = false;
    for (std::size_t at = 0; at + piece <= arrival.size(); at += piece) {
        const bool now = rms({arrival.begin() + long(at), arrival.begin() + long(at + piece)}) > 0.02;
        blips += now && !loud;
        loud = now;
    }
    EXPECT_EQ(blips, 3);
}

TEST(AudioMonitor, TheToneRisesWithAnExcitatoryInputAndFallsWithAnInhibitoryOne)
{
    const auto sweep = [](const char *states) {
        return pitchRange(soundOf(states).tick(kSweepFirstTick, kSweepLastTick));
    };
    const double semitone = std::pow(2.0, 1.0 / 12);
    const auto [restLow, restHigh] = sweep("00000");
    EXPECT_NEAR(restLow, AudioMonitor::kRestingHz, 15.0);
    EXPECT_NEAR(restHigh, AudioMonitor::kRestingHz, 15.0);
    const auto [minus1Low, minus1High] = sweep("20000");
    const auto [plus1Low, plus1High] = sweep("10000");
    const auto [plus2Low, plus2High] = sweep("11000");
    // The dip of -1, the bump of +1 and the larger one of +2, each at least
    // two semitones from the next.
    EXPECT_LT(minus1Low * semitone * semitone, restLow);
    EXPECT_GT(plus1High, restHigh * semitone * semitone);
    EXPECT_GT(plus2High, plus1High * semitone * semitone);
    // and none of the graded ones leaves rest the other way.
    EXPECT_GT(minus1High, restHigh / semitone);
    EXPECT_LT(plus1Low, restLow * semitone);
}

// How often a stretch of sound crosses zero, as a frequency: noise crosses
// it far more often than any note.
double crossingRate(const std::vector<float> &s)
{
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings / 2.0 / (double(s.size()) / kRate);
}

// Where the sound crackles: the 2 ms pieces whose zero crossings
// say 3 kHz or more at a level well above the tone's.
int crackles(const std::vector<float> &s)
{
    const std::size_t piece = std::size_t(kRate / 500);
    int count = 0;
    for (std::size_t at = 0; at + piece <= s.size(); at += piece) {
        const std::vector<float> p(s.begin() + long(at), s.begin() + long(at + piece));
        count += crossingRate(p) > 3000 && rms(p) > 0.1;
    }
    return count;
}

TEST(AudioMonitor, AnActionPotentialCracksWhereTheTraceSpikes)
{
    EXPECT_GT(crackles(soundOf("11100").tick(kSweepFirstTick, kSweepLastTick)), 0);
    EXPECT_EQ(crackles(soundOf("11000").tick(kSweepFirstTick, kSweepLastTick)), 0);
    // On the axon, once the action potential has reached the electrode.
    const RunSound axon = soundOf("11111", false);
    EXPECT_EQ(crackles(axon.tick(12, 16)), 0);
    EXPECT_GT(crackles(axon.tick(17, 22)), 0);
    // Below threshold the axon records nothing but rest: the tone alone.
    EXPECT_EQ(crackles(soundOf("11000", false).tick(17, 22)), 0);
}

TEST(AudioMonitor, TheMuscleIsHeardContractingAtTheEndOfAFiringRun)
{
    const std::vector<float> last = soundOf("11110").tick(24);
    EXPECT_GT(rms(last), 0.04);
    EXPECT_LT(spectralCentroid(last), 400.0);
    EXPECT_EQ(rms(soundOf("11020").tick(24)), 0.0);
}

TEST(AudioMonitor, NeverClipsNorClicks)
{
    for (const char *states : {"11111", "11112", "22222", "12121", "00000", "11100", "20000"}) {
        for (const bool atSoma : {true, false}) {
            const RunSound sound = soundOf(states, atSoma);
            const float loudest = *std::max_element(sound.samples.begin(), sound.samples.end(),
                [](float a, float b) { return std::fabs(a) < std::fabs(b); });
            EXPECT_LT(std::fabs(loudest), sim::kAudioCeiling) << states << (atSoma ? " soma" : " axon");
            EXPECT_LT(largestStep(sound.samples), kLargestStep) << states << (atSoma ? " soma" : " axon");
            EXPECT_LT(edgeOfSilence(sound.samples), kEdgeOfSilence) << states << (atSoma ? " soma" : " axon");
            EXPECT_EQ(sound.samples.back(), 0.0f);
        }
    }
}

TEST(AudioMonitor, TurnedOnDuringARunStartsWithoutAClick)
{
    for (int firstTick : {5, 11, 14, 15, 19, 24}) {
        const RunSound sound = soundOf("11111", true, firstTick);
        EXPECT_LT(largestStep(sound.tick(firstTick, 24)), kLargestStep) << "from tick " << firstTick;
        EXPECT_LT(edgeOfSilence(sound.tick(firstTick, 24)), kEdgeOfSilence) << "from tick " << firstTick;
    }
}

TEST(AudioMonitor, TurnedOffDuringARunFadesOutAndStaysSilent)
{
    FakeWindow window;
    SceneModel scene(window);
    RunSequencer run(scene, window);
    scene.FormActivate();
    scene.ShapeMouseDown(1);
    run.ButDepartClick();
    AudioMonitor monitor;
    std::vector<float> heard(kTick);
    for (int tick = 1; tick <= 14; ++tick) {
        run.TimerTimer();
        monitor.renderTick(sim::tickScene(run, scene, window.scope, window.muscle), heard.data());
    }
    std::vector<float> fade(AudioMonitor::kFadeSamples);
    monitor.fadeOut(fade.data());
    heard.insert(heard.end(), fade.begin(), fade.end());
    EXPECT_LT(largestStep({heard.begin() + kTick - 1, heard.end()}), kLargestStep);
    EXPECT_LT(std::fabs(fade.back()), kEdgeOfSilence);
    // Turned on again at rest: nothing left over from the run.
    std::vector<float> after(kTick, 1.0f);
    monitor.renderTick(sim::TickScene{}, after.data());
    EXPECT_EQ(rms(after), 0.0);
}

TEST(AudioMonitor, GivesTheSameSamplesForTheSameRun)
{
    EXPECT_EQ(soundOf("12101").samples, soundOf("12101").samples);
    EXPECT_NE(soundOf("12101").samples, soundOf("12102").samples);
}

} // namespace
