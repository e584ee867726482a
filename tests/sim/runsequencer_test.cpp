// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"
#include "runsequencer.h"
#include "runtable.h"
#include "scenemodel.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using sim::Canvas;
using sim::RunSequencer;
using sim::SceneModel;
using sim::ScopePicture;

namespace {

// These strings are compared with the whole journal, so the order of the operations within a tick
// matters as much as the tick itself. When a run fires, the muscle changes after the start button
// is enabled and before the window is.
constexpr const char *kStart = "0: front MuscleRel, timer on, window off, start off";
constexpr const char *kEnd = "24: timer off, start on, window on";
constexpr const char *kEndFiring = "24: timer off, start on, front MuscleCont, window on";

// Every operation of a run: its screen comes at once at the cell body, on
// the axon when the action potential's dot passes the electrode.
std::string journalOf(const TableRun &run)
{
    // The axon screen comes at tick 17 whether or not the run fires. When it does, the dot leaves
    // at tick 13 from point 0 of path 0, so at tick 17 it stands on point 4.
    return std::string(kStart) + "; " + (run.atSoma ? "13" : "17") + ": scope " + run.screen + "; "
        + (run.fires() ? kEndFiring : kEnd);
}

// A picture where every palette index occurs, so that any pixel a run leaves
// changed shows, whatever its colour.
Canvas patternedScene()
{
    // The fixed seed makes each call give the same picture, so a mismatch at some tick can be
    // reproduced.
    Canvas canvas(sim::kSceneWidth, sim::kSceneHeight);
    std::mt19937 random(20261222);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.setPixel(x, y, sim::PaletteIndex(random() % 16));
    return canvas;
}

// Plays one row of the run table against a fake window. A test calls click() first, then plays
// ticks by hand or with playToEnd(), since no real timer drives the run.
class RunTest : public testing::TestWithParam<TableRun> {
protected:
    void SetUp() override
    {
        setUpScene(scene, GetParam());
        // Emptied after the scene is set up, so that the journal holds the operations of the run
        // and not those of the set-up.
        window.log.clear();
    }

    void click()
    {
        // Set before the click so that the starting operations are filed under tick 0. The timer
        // loops likewise set window.tick before each call, not after it.
        window.tick = 0;
        run.ButDepartClick();
    }

    // Plays the timer until the run disables it; returns the number of ticks.
    int playToEnd()
    {
        // The limit of 100 ends the loop if the run does not disable its timer; the count returned
        // then differs from kEndTick and the test fails instead of hanging.
        int ticks = 0;
        while (window.timerEnabled && ticks < 100) {
            window.tick = ++ticks;
            run.TimerTimer();
        }
        return ticks;
    }

    // The dots that should show once tick t (1-based) has been handled.
    Canvas expectedAfterTick(const Canvas &before, int t) const
    {
        // Rebuilds the picture from the one before the run instead of following the previous tick,
        // so a dot left behind at an earlier tick shows as a difference. Dots are inverted one by
        // one, as overlapping dots cancel where they cross.
        Canvas expected = before;
        expected.Pen.Mode = sim::PenMode::pmNot;
        auto dot = [&](int path, int point) {
            const int x = scene.PathX(path, point);
            const int y = scene.PathY(path, point);
            expected.Ellipse(x - 6, y - 6, x + 6, y + 6);
        };
        // Ticks 1 to 10 put a dot on points 0 to 9 of the path of each neuron that is not
        // inactive.
        if (t >= 1 && t <= 10) {
            for (int n = 1; n <= 5; ++n)
                if (scene.NeuronState(n) != SceneModel::Inactive)
                    dot(n, t - 1);
        }
        // The action potential uses path 0, points 0 to 9, at ticks 13 to 22. Ticks 11, 12, 23 and
        // 24 fall in neither range, so the picture must then equal the one before the run.
        if (run.FiresPA() && t >= 13 && t <= 22)
            dot(0, t - 13);
        return expected;
    }

    // Declared first because the scene and the sequencer are built on it, and members are
    // constructed in the order of declaration. The scene likewise has to come before the run.
    FakeWindow window;
    SceneModel scene{window};
    RunSequencer run{scene, window};
};

} // namespace

TEST_P(RunTest, sumsTheInputsAndPlaysTheSequenceOfWindowOperations)
{
    const TableRun &c = GetParam();
    click();
    EXPECT_EQ(run.NetInput(), c.netInput);
    EXPECT_EQ(run.FiresPA(), c.fires());
    EXPECT_TRUE(run.isRunning());
    // The count includes the tick that disables the timer, so it equals kEndTick itself.
    EXPECT_EQ(playToEnd(), RunSequencer::kEndTick);
    EXPECT_EQ(run.Tick(), RunSequencer::kEndTick);
    EXPECT_EQ(window.journal(), journalOf(c));
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(run.Phase(), RunSequencer::Ended);
    // Dots are inverted, so the run has to put the pen back to pmCopy or later drawing on the same
    // canvas would invert as well.
    EXPECT_EQ(window.canvas.Pen.Mode, sim::PenMode::pmCopy);
}

TEST_P(RunTest, showsExactlyTheCurrentDotsAtEveryTickAndRestoresEveryPixel)
{
    // Replaces what the set-up drew. Inverting works on any background, so the noise does not
    // alter where the dots are expected.
    window.canvas = patternedScene();
    const Canvas before = window.canvas;
    click();
    EXPECT_EQ(window.canvas, before);
    for (int t = 1; t <= 24; ++t) {
        window.tick = t;
        run.TimerTimer();
        // ASSERT stops at the first wrong tick, because a stray dot would make the following ticks
        // fail too and hide where it began.
        ASSERT_EQ(window.canvas, expectedAfterTick(before, t)) << "tick " << t;
    }
    EXPECT_FALSE(window.timerEnabled);
    EXPECT_EQ(window.canvas, before);
}

TEST_P(RunTest, aSecondRunPlaysTheSameAndStartsWithTheMuscleRelaxed)
{
    const TableRun &c = GetParam();
    click();
    playToEnd();
    EXPECT_EQ(window.muscle, c.fires() ? sim::MusclePicture::MuscleCont : sim::MusclePicture::MuscleRel);
    const ScopePicture shown = window.scope;

    // Cleared so that the journal of the second run can be compared alone with the same text as
    // the first.
    window.log.clear();
    click();
    // The previous trace stays until this run shows its own.
    EXPECT_EQ(window.scope, shown);
    EXPECT_EQ(window.muscle, sim::MusclePicture::MuscleRel);
    playToEnd();
    EXPECT_EQ(window.journal(), journalOf(c));
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTest, testing::ValuesIn(runTable()), testing::PrintToStringParamName());

TEST(ScopeTraceTest, followsTheNetInputAtTheSomaAndOnlyFiringOnTheAxon)
{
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
    // The array is indexed by net + 5, so -5 reads entry 0 and 0 reads entry 5. At the soma the
    // traces stop changing beyond 3 either way: -3 to -5 share Osci_3 and 3 to 5 share Osci3. On
    // the axon, a net input of 2 still gives Osci0 and 3 gives OsciPA.
    for (int net = -5; net <= 5; ++net) {
        EXPECT_EQ(sim::scopeTraceFor(net, true), atSoma[net + 5]) << net;
        EXPECT_EQ(sim::scopeTraceFor(net, false), net >= 3 ? ScopePicture::OsciPA : ScopePicture::Osci0)
            << net;
    }
}

TEST(DotTest, aDotOnWhiteShowsBlackAndAnInhibitoryDotLooksLikeAnExcitatoryOne)
{
    // Returns a white canvas holding just the pixels that the first tick changed. The neuron
    // itself is coloured differently after one press and after two, and keeping the unchanged
    // pixels would make the two results differ for that reason.
    auto canvasAfterFirstTick = [](int presses) {
        FakeWindow window;
        SceneModel scene(window);
        RunSequencer run(scene, window);
        scene.FormActivate();
        for (int i = 0; i < presses; ++i)
            scene.ShapeMouseDown(3);
        // Copied after the presses, so that the recolouring of the neuron is not counted as part
        // of the dot.
        const Canvas before = window.canvas;
        run.ButDepartClick();
        run.TimerTimer();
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
    // The dot's rectangle runs from 126 - 6 = 120 to 126 + 6 = 132 with the right side excluded,
    // so 131 is its last column.
    EXPECT_EQ(excitatory.pixel(132, 169), sim::kWhiteIndex);
}
