// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

namespace sim {

class SceneModel;
class SimulationWindow;

// A run: the motoneuron sums its inputs once at the start, then a fixed
// sequence of timer ticks animates the scene and shows the result. The
// sequencer owns no clock; its window calls TimerTimer every 100 ms while the
// timer it was asked to enable is on.
class RunSequencer {
public:
    static constexpr int DotRadius = 6;
    static constexpr int kTimerIntervalMs = 100;
    static constexpr int kThreshold = 3; // excitatory minus inhibitory inputs

    enum Phase { Presynaptic = 0, Motoneuron = 1, Ended = 2 };

    // The ticks of a run, counted from the click (tick 0): the dots leave the
    // presynaptic neurons on tick 1 and reach the motoneuron on tick
    // kInputsArriveTick; the motoneuron's dot runs along its axon from
    // kMotoneuronAnswerTick, passing the electrode's place on the axon on
    // kAxonTraceTick; the run ends on kEndTick.
    static constexpr int kLastDotStep = 9;
    static constexpr int kPassEndStep = 10;
    static constexpr int kAxonTraceStep = 4;
    static constexpr int kInputsArriveTick = kLastDotStep + 1;
    static constexpr int kMotoneuronAnswerTick = kPassEndStep + 3;
    static constexpr int kAxonTraceTick = kMotoneuronAnswerTick + kAxonTraceStep;
    static constexpr int kEndTick = 2 * kPassEndStep + 4;

    RunSequencer(const SceneModel &scene, SimulationWindow &window);

    void ButDepartClick();
    void TimerTimer();
    void ShowScopeTrace();

    int NetInput() const { return m_netInput; }
    // The excitatory and the inhibitory inputs the run started with.
    int Excitatory() const { return m_excitatory; }
    int Inhibitory() const { return m_inhibitory; }
    // Ticks since the click that started the last run.
    int Tick() const { return m_tick; }
    bool FiresPA() const { return m_firesPA; }
    int Phase() const { return m_phase; }
    int Step() const { return m_step; }
    // The step of the motoneuron's pass at which the trace appears: at once
    // at the cell body, on the axon when the action potential's dot reaches
    // the electrode (point 4 of the motoneuron's axon is the first past x 333).
    static constexpr int traceStep(bool electrodeAtSoma) { return electrodeAtSoma ? 0 : kAxonTraceStep; }
    bool isRunning() const { return m_running; }

private:
    void drawDot(int path, int point);
    void advanceDot(int path);

    const SceneModel &m_scene;
    SimulationWindow &m_window;
    int m_netInput = 0;
    int m_excitatory = 0;
    int m_inhibitory = 0;
    int m_tick = 0;
    bool m_firesPA = false;
    int m_step = 0;
    int m_phase = Presynaptic;
    bool m_running = false;
};

// The screen recorded for a net input: at the cell body the graded potential
// itself; on the axon only an action potential shows.
ScopePicture scopeTraceFor(int netInput, bool electrodeAtSoma);

} // namespace sim
