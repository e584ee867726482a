// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenemodel.h"

#include "simulationwindow.h"

namespace sim {

namespace {

// The state disc sits this far left of its neuron's hotspot, measured from the
// hotspot's own left edge; the picture's margin is not taken into account.
constexpr int kDiscOffsetLeft = 40;
constexpr int kDiscOffsetRight = 24;
constexpr int kDiscSize = 16;

} // namespace

SceneModel::SceneModel(SimulationWindow &window)
    : m_window(window)
{
}

void SceneModel::FormActivate()
{
    m_window.showScope(ScopePicture::Oscivide);
    CreatePAPath();

    m_geometry = m_window.sceneGeometry();
    const SceneGeometry &g = m_geometry;
    m_wireY = g.elect.top + g.elect.height - g.image1.y - 1;
    m_jackY = g.shapeElec.top - g.image1.y;
    m_jackX = g.shapeElec.left + g.shapeElec.width / 2 - g.image1.x;

    Canvas &canvas = m_window.sceneCanvas();
    canvas.Pen.Color = colors::red;
    m_electrodeAtSoma = true;
    canvas.MoveTo(somaTip().x, somaTip().y);
    canvas.LineTo(m_jackX, m_jackY);

    m_neuronState.fill(Inactive);
    for (int state = 0; state < 3; ++state)
        m_stateColor[std::size_t(state)] = m_window.legendFill(state);
}

void SceneModel::CreatePAPath()
{
    for (std::size_t p = 0; p < kPathEnds.size(); ++p) {
        m_pathX[p][0] = kPathEnds[p].start.x;
        m_pathY[p][0] = kPathEnds[p].start.y;
        m_pathX[p][10] = kPathEnds[p].end.x;
        m_pathY[p][10] = kPathEnds[p].end.y;
        for (std::size_t i = 1; i <= 9; ++i) {
            const int weight = int(i);
            m_pathX[p][i] = (weight * m_pathX[p][10] + (10 - weight) * m_pathX[p][0]) / 10;
            m_pathY[p][i] = (weight * m_pathY[p][10] + (10 - weight) * m_pathY[p][0]) / 10;
        }
    }
}

void SceneModel::ShapeMouseDown(int neuron)
{
    int &state = m_neuronState[std::size_t(neuron - 1)];
    state = state + 1 > Inhibitory ? Inactive : state + 1;

    Canvas &canvas = m_window.sceneCanvas();
    canvas.Brush.Color = m_stateColor[std::size_t(state)];
    const Rect &hotspot = m_geometry.neurons[std::size_t(neuron - 1)];
    canvas.Ellipse(hotspot.left - kDiscOffsetLeft, hotspot.top, hotspot.left - kDiscOffsetRight,
        hotspot.top + kDiscSize);
}

void SceneModel::ElectMouseDown()
{
    m_electrodeAtSoma = !m_electrodeAtSoma;
    Canvas &canvas = m_window.sceneCanvas();
    canvas.Pen.Color = colors::white;
    drawWire(m_electrodeAtSoma ? axonTip() : somaTip());
    canvas.Pen.Color = colors::red;
    drawWire(m_electrodeAtSoma ? somaTip() : axonTip());
}

// The tips' x values take no account of the picture's margin, unlike the jack
// and the y values: those are the values that meet the drawn electrodes.
Point SceneModel::somaTip() const { return {m_geometry.elect.left - 1, m_wireY}; }

Point SceneModel::axonTip() const { return {m_geometry.elect.left + m_geometry.elect.width - 12, m_wireY}; }

void SceneModel::drawWire(Point tip)
{
    Canvas &canvas = m_window.sceneCanvas();
    canvas.MoveTo(tip.x, tip.y);
    canvas.LineTo(m_jackX, m_jackY);
}

} // namespace sim
