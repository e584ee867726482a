// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runnarration.h"
#include "runsequencer.h"
#include "scenemodel.h"
#include "shownscene.h"

#include <optional>
#include <string>

namespace sim {

class SimulationWindow;

// The module as both editions run it: the scene model, the run sequencer,
// what the window shows and the last run's result, and the words a screen
// reader is told of them. An edition builds its components, hands the
// learner's commands here, shows what its window is asked to show, and says
// the sentences the commands give back.
class Simulation {
public:
    explicit Simulation(SimulationWindow &window);

    const SceneModel &scene() const { return m_scene; }
    const RunSequencer &run() const { return m_run; }
    const ShownScene &shown() const { return m_shown; }
    bool isRunning() const { return m_run.isRunning(); }
    const std::optional<RunResult> &lastRun() const { return m_lastRun; }

    void FormActivate() { m_scene.FormActivate(); }
    void ShapeMouseDown(int neuron) { m_scene.ShapeMouseDown(neuron); }
    void ElectMouseDown() { m_scene.ElectMouseDown(); }
    // Each gives back what it says: the run's first sentence, what this tick
    // says (nothing on most), the screen cleared.
    std::string ButDepartClick();
    std::string TimerTimer();
    std::string Effacer1Click();

    // Shows a screen as a run records it, the electrode where it is now: how
    // a test sets a screen up without playing a run.
    void showScope(ScopePicture picture) { m_shown.showScope(picture); }

    // The screen and the muscle named with what they show.
    std::string scopeName() const;
    std::string muscleName() const;
    // The last run's result, or that none has run yet.
    std::string lastResult() const;
    // The whole scene and the run's part, said on its key.
    std::string summary() const;

private:
    ShownScene m_shown;
    SceneModel m_scene;
    RunSequencer m_run;
    std::optional<RunResult> m_lastRun;
};

} // namespace sim
