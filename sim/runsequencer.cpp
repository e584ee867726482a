// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runsequencer.h"

#include "scenemodel.h"
#include "simulationwindow.h"

namespace sim {

ScopePicture scopeTraceFor(int netInput, bool electrodeAtSoma)
{
    if (!electrodeAtSoma)
        return netInput >= RunSequencer::kThreshold ? ScopePicture::OsciPA : ScopePicture::Osci0;
    // Larger sums share the two extreme screens, which also keeps the index below within the
    // table.
    if (netInput <= -3)
        return ScopePicture::Osci_3;
    if (netInput >= 3)
        return ScopePicture::Osci3;
    constexpr ScopePicture graded[] = {ScopePicture::Osci_2, ScopePicture::Osci_1, ScopePicture::Osci0,
        ScopePicture::Osci1, ScopePicture::Osci2};
    // Only -2 to 2 gets here, so adding 2 gives an index from 0 to 4: -1 picks Osci_1.
    return graded[netInput + 2];
}

RunSequencer::RunSequencer(const SceneModel &scene, SimulationWindow &window)
    : m_scene(scene)
    , m_window(window)
{
}

void RunSequencer::ButDepartClick()
{
    m_window.bringToFront(MusclePicture::MuscleRel);
    m_window.setTimerEnabled(true);
    // TimerTimer reads the neurons and the electrode afresh on each tick, so they must not change
    // during a run: a neuron made inactive halfway would leave its last dot on the scene.
    m_window.setWindowEnabled(false);
    m_window.setStartButtonEnabled(false);
    m_running = true;
    // TimerTimer adds one before it uses the step, so the first tick works on step 0.
    m_step = -1;
    m_phase = Presynaptic;
    // With the inverting pen, drawing a dot a second time at the same place removes it.
    m_window.sceneCanvas().Pen.Mode = PenMode::pmNot;

    m_tick = 0;
    m_excitatory = m_inhibitory = 0;
    for (int n = 1; n <= kNeuronCount; ++n) {
        if (m_scene.NeuronState(n) == SceneModel::Excitatory)
            ++m_excitatory;
        else if (m_scene.NeuronState(n) == SceneModel::Inhibitory)
            ++m_inhibitory;
    }
    m_netInput = m_excitatory - m_inhibitory;
    // Four excitatory inputs against one inhibitory give 3 and fire; three against one give 2 and
    // do not.
    m_firesPA = m_netInput >= kThreshold;
}

// Each pass takes steps 0 to 10. Ticks 1 to 11 move the neurons' dots, tick 12 only changes phase,
// ticks 13 to 23 are the motoneuron's pass and tick 24 ends the run.
void RunSequencer::TimerTimer()
{
    ++m_tick;
    ++m_step;
    if (m_step > kPassEndStep) {
        ++m_phase;
        if (m_phase == Motoneuron) {
            m_step = -1;
            return;
        }
        m_window.setTimerEnabled(false);
        m_window.setStartButtonEnabled(true);
        // The scene model draws its wires and discs on this same canvas, so the pen must stop
        // inverting once the run is over.
        m_window.sceneCanvas().Pen.Mode = PenMode::pmCopy;
        if (m_firesPA)
            m_window.bringToFront(MusclePicture::MuscleCont);
        m_running = false;
        m_window.setWindowEnabled(true);
        return;
    }

    const bool atSoma = m_scene.ElectrodeAtSoma();
    if (m_phase == Motoneuron && m_step == traceStep(atSoma))
        ShowScopeTrace();

    if (m_phase == Presynaptic) {
        for (int n = 1; n <= kNeuronCount; ++n) {
            if (m_scene.NeuronState(n) > SceneModel::Inactive)
                advanceDot(n);
        }
    }
    // A run that does not fire goes through the same steps without a dot, so it lasts just as
    // long.
    if (m_phase == Motoneuron && m_firesPA)
        advanceDot(0);
}

void RunSequencer::ShowScopeTrace()
{
    m_window.showScope(scopeTraceFor(m_netInput, m_scene.ElectrodeAtSoma()));
}

// The new dot is drawn before the old one is taken away; with the inverting pen
// the order does not matter, and where the two overlap both come out right.
void RunSequencer::advanceDot(int path)
{
    // Step 0 only draws and step 10 only erases point 9, so no dot is left behind and none is
    // drawn at point 10.
    if (m_step <= kLastDotStep)
        drawDot(path, m_step);
    if (m_step > 0)
        drawDot(path, m_step - 1);
}

void RunSequencer::drawDot(int path, int point)
{
    const int x = m_scene.PathX(path, point);
    const int y = m_scene.PathY(path, point);
    m_window.sceneCanvas().Ellipse(x - DotRadius, y - DotRadius, x + DotRadius, y + DotRadius);
}

} // namespace sim
