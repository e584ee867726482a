// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation.h"

#include "scenetexts.h"
#include "tracetexts.h"

#include <array>

namespace sim {

// Joins the window, the scene model and the run sequencer, and turns each command into the
// sentence to be said. What the scene and the run ask of the window passes through m_shown, and
// results and names are worded from its record. m_shown is built first and merely binds its
// reference to m_scene, which is not constructed yet.
Simulation::Simulation(SimulationWindow &window)
    : m_shown(window, m_scene)
    , m_scene(m_shown)
    , m_run(m_scene, m_shown)
{
}

std::string Simulation::ButDepartClick()
{
    m_run.ButDepartClick();
    return narrationAt(0, {m_run.Excitatory(), m_run.Inhibitory(), m_run.FiresPA()});
}

std::string Simulation::TimerTimer()
{
    if (!m_run.isRunning())
        return {};
    m_run.TimerTimer();
    // This tick may have ended the run; its result is then copied from the record, so later
    // changes of screen leave it as it was.
    if (m_run.isRunning())
        return narrationAt(m_run.Tick(), {m_run.Excitatory(), m_run.Inhibitory(), m_run.FiresPA()});
    m_lastRun = RunResult{m_shown.scope(), m_shown.scopeAtSoma(), m_shown.frontMuscle()};
    return runResultSentence(*m_lastRun);
}

std::string Simulation::Effacer1Click()
{
    // m_lastRun stays, so the last result can still be told.
    m_shown.showScope(ScopePicture::Oscivide);
    return std::string(kScreenClearedSentence);
}

std::string Simulation::scopeName() const { return sim::scopeName(m_shown.scope(), m_shown.scopeAtSoma()); }

std::string Simulation::muscleName() const { return sim::muscleName(m_shown.frontMuscle()); }

std::string Simulation::lastResult() const
{
    return m_lastRun ? runResultSentence(*m_lastRun) : std::string(kNoRunSentence);
}

std::string Simulation::summary() const
{
    std::array<int, kNeuronCount> states{};
    // Neurons count from 1, the array from 0: neuron 1 fills states[0].
    for (int n = 1; n <= kNeuronCount; ++n)
        states[std::size_t(n - 1)] = m_scene.NeuronState(n);
    std::string run;
    if (m_run.isRunning())
        run = kRunStartSentence;
    else if (m_lastRun)
        run = lastResultText(*m_lastRun);
    else
        run = kNoRunSentence;
    return sceneSummary(states, m_scene.ElectrodeAtSoma(), run);
}

} // namespace sim
