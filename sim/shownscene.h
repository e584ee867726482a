// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"
#include "simulationwindow.h"

namespace sim {

class SceneModel;

// What the window shows, written down as the model asks for it: it stands
// between the scene model and the run sequencer and an edition's window,
// passes every operation on, and keeps the screen shown, where the electrode
// was when its trace was recorded, and the muscle in front, so that both
// editions name and tell them from this one record.
class ShownScene : public SimulationWindow {
public:
    // The scene is read only when a screen is shown, so it may be made after.
    ShownScene(SimulationWindow &window, const SceneModel &scene);

    ScopePicture scope() const { return m_scope; }
    bool scopeAtSoma() const { return m_scopeAtSoma; }
    MusclePicture frontMuscle() const { return m_front; }

    Canvas &sceneCanvas() override { return m_window.sceneCanvas(); }
    SceneGeometry sceneGeometry() const override { return m_window.sceneGeometry(); }
    Rgb legendFill(int state) const override { return m_window.legendFill(state); }
    void showScope(ScopePicture picture) override;
    void bringToFront(MusclePicture picture) override;
    void setTimerEnabled(bool enabled) override { m_window.setTimerEnabled(enabled); }
    void setWindowEnabled(bool enabled) override { m_window.setWindowEnabled(enabled); }
    void setStartButtonEnabled(bool enabled) override { m_window.setStartButtonEnabled(enabled); }

private:
    SimulationWindow &m_window;
    const SceneModel &m_scene;
    ScopePicture m_scope = ScopePicture::Oscivide;
    bool m_scopeAtSoma = true;
    MusclePicture m_front = MusclePicture::MuscleRel;
};

} // namespace sim
