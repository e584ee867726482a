// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"
#include "runtable.h"
#include "scenetexts.h"
#include "simulation.h"
#include "tracetexts.h"

#include <gtest/gtest.h>

using sim::MusclePicture;
using sim::RunSequencer;
using sim::ScopePicture;
using sim::Simulation;

namespace {

// Runs a row of the table through Simulation, which returns a sentence from the click and from
// each tick, with an empty string where there is nothing to say.
class SimulationRun : public testing::TestWithParam<TableRun> {
protected:
    void SetUp() override { setUpScene(simulation, GetParam()); }

    // Every sentence the run gives, by the tick it comes on.
    std::vector<std::pair<int, std::string>> play()
    {
        // The click's sentence is recorded at tick 0 without a test for emptiness, so a silent
        // start would show as an empty entry and not match the table.
        std::vector<std::pair<int, std::string>> said = {{0, simulation.ButDepartClick()}};
        while (window.timerEnabled) {
            const std::string sentence = simulation.TimerTimer();
            // The tick is read after the call, so it is the one just handled.
            if (!sentence.empty())
                said.emplace_back(simulation.run().Tick(), sentence);
        }
        return said;
    }

    // Has to precede the simulation, which is constructed from it.
    FakeWindow window;
    Simulation simulation{window};
};

TEST_P(SimulationRun, TellsTheRunAsItGoesAndItsResultWordForWord) { EXPECT_EQ(play(), GetParam().said); }

// A screen reader says one sentence whole before the next comes only if
// they come apart: half a second at the least, the result on the last tick.
TEST_P(SimulationRun, SaysAFewSentencesEachWellApartTheResultLast)
{
    const auto said = play();
    // Stops the test if there are too few sentences, since said.back() on an empty list is
    // undefined.
    ASSERT_GE(said.size(), 3u);
    EXPECT_LE(said.size(), GetParam().fires() ? 5u : 3u);
    // Compares each sentence with the one before it. Ticks 13 and 17 would fail, being 4 apart; 13
    // and 18 would pass.
    for (std::size_t i = 1; i < said.size(); ++i)
        EXPECT_GE(said[i].first - said[i - 1].first, 5) << said[i].second;
    EXPECT_EQ(said.back().first, RunSequencer::kEndTick);
    EXPECT_TRUE(said.back().second.starts_with("Résultat\u00a0: ")) << said.back().second;
}

TEST_P(SimulationRun, RecordsWhatTheWindowShowsAndNamesItSo)
{
    const TableRun &run = GetParam();
    play();
    EXPECT_EQ(sim::name(simulation.shown().scope()), run.screen);
    EXPECT_EQ(simulation.shown().scopeAtSoma(), run.atSoma);
    EXPECT_EQ(sim::name(window.scope), run.screen);
    EXPECT_EQ(simulation.shown().frontMuscle(), window.muscle);
    EXPECT_EQ(simulation.muscleName(), "Muscle " + run.muscle);
    // The screen's name tells the trace as the result does.
    const std::string result = run.result();
    // The trace is cut out of the result, between its first colon and its last semicolon, so a
    // semicolon inside the trace would be kept. Separators are measured with size() because their
    // no-break spaces take several bytes.
    const std::size_t start = result.find("\u00a0: ") + std::string("\u00a0: ").size();
    const std::string trace = result.substr(start, result.rfind("\u202f; ") - start);
    EXPECT_EQ(simulation.scopeName(), "Écran de l’oscilloscope\u00a0: " + trace);
    EXPECT_EQ(simulation.lastResult(), result);
}

// The summary's last part follows the run through three stages: none started, under way, then the
// last result. Clearing the screen empties its name but not that result.
TEST_P(SimulationRun, TheSummarySaysTheRunUnderWayThenItsResultEvenOnceTheScreenIsCleared)
{
    const TableRun &run = GetParam();
    EXPECT_TRUE(simulation.summary().ends_with(". Aucune simulation lancée"));
    simulation.ButDepartClick();
    EXPECT_TRUE(simulation.summary().ends_with(". Simulation en cours"));
    while (simulation.isRunning())
        simulation.TimerTimer();
    EXPECT_EQ(simulation.Effacer1Click(), "Écran de l’oscilloscope effacé");
    EXPECT_EQ(simulation.scopeName(), "Écran de l’oscilloscope\u00a0: vide");
    const std::string summary = simulation.summary();
    // Removes the leading "Résultat" by its length in bytes, as the accented letter takes more
    // than one, and keeps the rest of the sentence unchanged.
    const std::string last = "Dernier résultat" + run.result().substr(std::string("Résultat").size());
    EXPECT_TRUE(summary.ends_with(". " + last)) << summary;
    // The electrode moved after the run: the result keeps its place.
    simulation.ElectMouseDown();
    // The result is kept as it was said, so moving the electrode does not rewrite it for the new
    // position.
    EXPECT_TRUE(simulation.summary().ends_with(". " + last));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SimulationRun, testing::ValuesIn(runTable()), testing::PrintToStringParamName());

TEST(SimulationTest, aTickOutsideARunDoesNothingAndSaysNothing)
{
    FakeWindow window;
    Simulation simulation(window);
    simulation.FormActivate();
    // Drops what the activation logged, so an empty log afterwards shows that the stray tick did
    // not touch the window.
    window.log.clear();
    EXPECT_EQ(simulation.TimerTimer(), "");
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(simulation.lastResult(), "Aucune simulation lancée");
}

} // namespace
