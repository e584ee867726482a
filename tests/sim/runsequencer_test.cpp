// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"
#include "runsequencer.h"
#include "scenemodel.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using sim::Canvas;
using sim::RunSequencer;
using sim::SceneModel;
using sim::ScopePicture;

namespace {

struct RunCase {
    const char *states; // one digit per neuron: 0 inactive, 1 excitatory, 2 inhibitory
    bool electrodeAtSoma;
    // Number of excitatory neurons minus number of inhibitory ones; inactive ones add nothing.
    int netInput;
    bool firesPA;
    const char *journal; // every window operation, by tick (0 is the click)
};

// The parts of the journal common to all cases: what the click does, and what the last tick does
// without and with firing. The comparison is on the whole text, so the order of operations within
// a tick matters too.
constexpr const char *kStart = "0: front MuscleRel, timer on, window off, start off";
constexpr const char *kEnd = "24: timer off, start on, window on";
constexpr const char *kEndFiring = "24: timer off, start on, front MuscleCont, window on";

// Puts the case's own middle entry between the common start and end, for instance "13: scope
// Osci0" between the entries for ticks 0 and 24.
std::string journalOf(const char *trace, bool fires)
{
    return std::string(kStart) + "; " + trace + "; " + (fires ? kEndFiring : kEnd);
}

// GoogleTest finds this overload through the argument's namespace and uses it to name the case in
// its messages; without it the struct would be printed as raw bytes.
void PrintTo(const RunCase &c, std::ostream *os)
{
    *os << c.states << (c.electrodeAtSoma ? " soma" : " axon");
}

// A picture where every palette index occurs, so that any pixel a run leaves
// changed shows, whatever its colour.
Canvas patternedScene()
{
    Canvas canvas(sim::kSceneWidth, sim::kSceneHeight);
    std::mt19937 random(20261222);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.setPixel(x, y, sim::PaletteIndex(random() % 16));
    return canvas;
}

class RunTest : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override
    {
        const RunCase &c = GetParam();
        scene.FormActivate();
        // A neuron starts inactive and moves one state on with each press, so the digit is also
        // the number of presses: 2 passes through excitatory to inhibitory.
        for (int n = 1; n <= 5; ++n)
            for (int presses = c.states[n - 1] - '0'; presses > 0; --presses)
                scene.ShapeMouseDown(n);
        // The electrode starts at the soma, so a single press takes it to the axon.
        if (!c.electrodeAtSoma)
            scene.ElectMouseDown();
        // Drops what the set-up itself logged, so that the journal begins with the click.
        window.log.clear();
    }

    void click()
    {
        // TimerTimer is not told the tick number; the tests set it on the window so that logged
        // operations can be placed in time.
        window.tick = 0;
        run.ButDepartClick();
    }

    // Plays the timer until the run disables it; returns the number of ticks.
    int playToEnd()
    {
        int ticks = 0;
        // The limit of 100 keeps a run that never disables its timer from hanging the test.
        while (window.timerEnabled && ticks < 100) {
            window.tick = ++ticks;
            run.TimerTimer();
        }
        return ticks;
    }

    // The dots that should show once tick t (1-based) has been handled.
    Canvas expectedAfterTick(const Canvas &before, int t) const
    {
        // Starts from the untouched picture each time, not from the previous expectation, so a dot
        // left behind by an earlier tick shows up as a difference.
        Canvas expected = before;
        expected.Pen.Mode = sim::PenMode::pmNot;
        auto dot = [&](int path, int point) {
            const int x = scene.PathX(path, point);
            const int y = scene.PathY(path, point);
            expected.Ellipse(x - 6, y - 6, x + 6, y + 6);
        };
        // Tick 1 shows point 0 and tick 10 shows point 9 on the path of each neuron that is not
        // inactive. Ticks 11 and 12 show no dots.
        if (t >= 1 && t <= 10) {
            for (int n = 1; n <= 5; ++n)
                if (scene.NeuronState(n) != SceneModel::Inactive)
                    dot(n, t - 1);
        }
        // When the run fires, path 0 follows from tick 13 with point 0 to tick 22 with point 9;
        // ticks 23 and 24 leave the picture bare.
        if (run.FiresPA() && t >= 13 && t <= 22)
            dot(0, t - 13);
        return expected;
    }

    // The order of these members matters: scene is built from window, and run from both, and
    // members are initialised in the order they are declared.
    FakeWindow window;
    SceneModel scene{window};
    RunSequencer run{scene, window};
};

} // namespace

TEST_P(RunTest, sumsTheInputsAndPlaysTheSequenceOfWindowOperations)
{
    const RunCase &c = GetParam();
    click();
    EXPECT_EQ(run.NetInput(), c.netInput);
    EXPECT_EQ(run.FiresPA(), c.firesPA);
    EXPECT_TRUE(run.isRunning());
    EXPECT_EQ(playToEnd(), 24);
    EXPECT_EQ(window.journal(), journalOf(c.journal, c.firesPA));
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(run.Phase(), RunSequencer::Ended);
    EXPECT_EQ(window.canvas.Pen.Mode, sim::PenMode::pmCopy);
}

TEST_P(RunTest, showsExactlyTheCurrentDotsAtEveryTickAndRestoresEveryPixel)
{
    // Replaced after SetUp, so the run has to work on this picture and put back whatever colours
    // it finds.
    window.canvas = patternedScene();
    const Canvas before = window.canvas;
    click();
    // The click alone draws no dot; the first one comes with tick 1.
    EXPECT_EQ(window.canvas, before);
    for (int t = 1; t <= 24; ++t) {
        window.tick = t;
        run.TimerTimer();
        ASSERT_EQ(window.canvas, expectedAfterTick(before, t)) << "tick " << t;
    }
    EXPECT_FALSE(window.timerEnabled);
    EXPECT_EQ(window.canvas, before);
}

TEST_P(RunTest, aSecondRunPlaysTheSameAndStartsWithTheMuscleRelaxed)
{
    const RunCase &c = GetParam();
    click();
    playToEnd();
    EXPECT_EQ(window.muscle, c.firesPA ? sim::MusclePicture::MuscleCont : sim::MusclePicture::MuscleRel);
    const ScopePicture shown = window.scope;

    // Nothing but the log is reset between the runs, so state left over from the first would
    // change the second journal.
    window.log.clear();
    click();
    // The previous trace stays until this run shows its own.
    EXPECT_EQ(window.scope, shown);
    EXPECT_EQ(window.muscle, sim::MusclePicture::MuscleRel);
    playToEnd();
    EXPECT_EQ(window.journal(), journalOf(c.journal, c.firesPA));
}

// The cases sit on both sides of the firing threshold of 3: "21111" gives 4 - 1 = 3 and fires,
// "11120" gives 3 - 1 = 2 and does not. The trace appears at tick 13 with the electrode at the
// soma and at tick 17 on the axon.
INSTANTIATE_TEST_SUITE_P(Configurations, RunTest,
    testing::Values(RunCase{"00000", true, 0, false, "13: scope Osci0"},
        RunCase{"00000", false, 0, false, "17: scope Osci0"},
        RunCase{"11100", true, 3, true, "13: scope Osci3"},
        RunCase{"11100", false, 3, true, "17: scope OsciPA"},
        RunCase{"11112", true, 3, true, "13: scope Osci3"},
        RunCase{"21111", false, 3, true, "17: scope OsciPA"},
        RunCase{"11120", true, 2, false, "13: scope Osci2"},
        RunCase{"11120", false, 2, false, "17: scope Osci0"},
        RunCase{"22222", true, -5, false, "13: scope Osci_3"},
        RunCase{"22222", false, -5, false, "17: scope Osci0"},
        RunCase{"12200", true, -1, false, "13: scope Osci_1"},
        RunCase{"12100", true, 1, false, "13: scope Osci1"},
        RunCase{"10201", true, 1, false, "13: scope Osci1"},
        RunCase{"11210", true, 2, false, "13: scope Osci2"},
        RunCase{"02202", true, -3, false, "13: scope Osci_3"},
        RunCase{"11111", true, 5, true, "13: scope Osci3"},
        RunCase{"11111", false, 5, true, "17: scope OsciPA"}));

TEST(ScopeTraceTest, followsTheNetInputAtTheSomaAndOnlyFiringOnTheAxon)
{
    // Indexed by net input plus 5, so -5 is entry 0 and 0 is entry 5. Sums beyond 3 either way
    // keep the outermost trace.
    const ScopePicture atSoma[] = {
        ScopePicture::Osci_3,
        ScopePicture::Osci_3,
        ScopePicture::Osci_3,
        ScopePicture::Osci_2,
        ScopePicture::Osci_1,
        ScopePicture::Osci0,
        ScopePicture::Osci1,
        ScopePicture::Osci2,
        ScopePicture::Osci3,
        ScopePicture::Osci3,
        ScopePicture::Osci3,
    };
    for (int net = -5; net <= 5; ++net) {
        EXPECT_EQ(sim::scopeTraceFor(net, true), atSoma[net + 5]) << net;
        EXPECT_EQ(sim::scopeTraceFor(net, false), net >= 3 ? ScopePicture::OsciPA : ScopePicture::Osci0)
            << net;
    }
}

TEST(DotTest, aDotOnWhiteShowsBlackAndAnInhibitoryDotLooksLikeAnExcitatoryOne)
{
    auto canvasAfterFirstTick = [](int presses) {
        FakeWindow window;
        SceneModel scene(window);
        RunSequencer run(scene, window);
        scene.FormActivate();
        for (int i = 0; i < presses; ++i)
            scene.ShapeMouseDown(3);
        // Taken after the presses, so any difference they make to the picture stays out of the
        // comparison and just the dot remains.
        const Canvas before = window.canvas;
        run.ButDepartClick();
        run.TimerTimer();
        // Pixels the tick left alone stay white here; changed ones are copied with their new
        // colour.
        Canvas changed(window.canvas.width(), window.canvas.height());
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (window.canvas.pixel(x, y) != before.pixel(x, y))
                    changed.setPixel(x, y, window.canvas.pixel(x, y));
        return changed;
    };
    const Canvas excitatory = canvasAfterFirstTick(1);
    const Canvas inhibitory = canvasAfterFirstTick(2);
    EXPECT_EQ(excitatory, inhibitory);
    // Point 0 of path 3 is (126, 169): the dot is 12 pixels across there.
    EXPECT_EQ(excitatory.pixel(126, 169), sim::kBlackIndex);
    EXPECT_EQ(excitatory.pixel(120, 169), sim::kBlackIndex);
    EXPECT_EQ(excitatory.pixel(131, 169), sim::kBlackIndex);
    // The dot's box runs from 126 - 6 = 120 to 126 + 6 = 132 with the right side excluded, so 131
    // is its last column.
    EXPECT_EQ(excitatory.pixel(132, 169), sim::kWhiteIndex);
}
