// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "color.h"
#include "geometry.h"
#include "pictures.h"

namespace sim {

// What the scene model and the run sequencer need of the window that shows
// them. Every operation acts at once; none can fail.
class SimulationWindow {
public:
    virtual ~SimulationWindow() = default;

    virtual Canvas &sceneCanvas() = 0;
    virtual SceneGeometry sceneGeometry() const = 0;
    // Fill colour of the legend disc of a neuron state; 0 <= state <= 2
    virtual Rgb legendFill(int state) const = 0;

    virtual void showScope(ScopePicture picture) = 0;
    virtual void bringToFront(MusclePicture picture) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual void setStartButtonEnabled(bool enabled) = 0;
};

} // namespace sim
