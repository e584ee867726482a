// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"
#include "geometry.h"

#include <array>

namespace sim {

class SimulationWindow;

// What the learner sets up before a run (the neurons' states and where the
// electrode sits) and the paths along which a run moves its dots.
class SceneModel {
public:
    static constexpr int kPathCount = sim::kPathCount; // path 0: the motoneuron's axon; n: neuron n's axon
    static constexpr int kPathPoints = 11; // point 0 the start, point 10 the end

    enum State { Inactive = 0, Excitatory = 1, Inhibitory = 2 };

    explicit SceneModel(SimulationWindow &window);

    // The initialisation of the window's first activation: empty oscilloscope,
    // path tables, every neuron inactive, the electrode at the cell body and
    // its wire drawn. The window calls it once.
    void FormActivate();
    void CreatePAPath();

    // The handlers Shape1MouseDown to Shape5MouseDown in one, as the window
    // binds its hotspots in a loop; 1 <= neuron <= 5
    void ShapeMouseDown(int neuron);
    void ElectMouseDown();

    // 1 <= neuron <= 5
    int NeuronState(int neuron) const { return m_neuronState[std::size_t(neuron - 1)]; }
    // 0 <= state <= 2
    Rgb StateColor(int state) const { return m_stateColor[std::size_t(state)]; }
    bool ElectrodeAtSoma() const { return m_electrodeAtSoma; }
    int WireY() const { return m_wireY; }
    int JackX() const { return m_jackX; }
    int JackY() const { return m_jackY; }
    // 0 <= path < kPathCount, 0 <= point < kPathPoints
    int PathX(int path, int point) const { return m_pathX[std::size_t(path)][std::size_t(point)]; }
    int PathY(int path, int point) const { return m_pathY[std::size_t(path)][std::size_t(point)]; }

    // Where a wire starts: the tip under the cell body or the one on the axon.
    Point somaTip() const;
    Point axonTip() const;

private:
    using PathTable = std::array<std::array<int, kPathPoints>, kPathCount>;

    void drawWire(Point tip);

    SimulationWindow &m_window;
    SceneGeometry m_geometry{};
    std::array<int, kNeuronCount> m_neuronState{};
    std::array<Rgb, 3> m_stateColor{};
    bool m_electrodeAtSoma = false;
    int m_wireY = 0;
    int m_jackX = 0;
    int m_jackY = 0;
    PathTable m_pathX{};
    PathTable m_pathY{};
};

} // namespace sim
