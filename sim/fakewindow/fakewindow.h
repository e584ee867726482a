// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "simulationwindow.h"

#include <string>
#include <vector>

// A window with no screen: it owns a real scene canvas and writes down every
// other operation, tagged with the tick it came in, so a test can read a whole
// run as one line of text.
class FakeWindow : public sim::SimulationWindow {
public:
    sim::Canvas canvas{sim::kSceneWidth, sim::kSceneHeight};
    int tick = 0;
    std::vector<std::string> log;
    sim::ScopePicture scope = sim::ScopePicture::Oscivide;
    sim::MusclePicture muscle = sim::MusclePicture::MuscleRel;
    bool timerEnabled = false;
    bool windowEnabled = true;
    bool startEnabled = true;

    sim::Canvas &sceneCanvas() override { return canvas; }
    sim::SceneGeometry sceneGeometry() const override { return sim::kSceneGeometry; }
    sim::Rgb legendFill(int state) const override
    {
        constexpr sim::Rgb fills[] = {sim::colors::white, sim::colors::lime, sim::colors::purple};
        return fills[state];
    }
    void showScope(sim::ScopePicture picture) override
    {
        scope = picture;
        note("scope " + std::string(sim::name(picture)));
    }
    void bringToFront(sim::MusclePicture picture) override
    {
        muscle = picture;
        note("front " + std::string(sim::name(picture)));
    }
    void setTimerEnabled(bool on) override
    {
        timerEnabled = on;
        note(on ? "timer on" : "timer off");
    }
    void setWindowEnabled(bool on) override
    {
        windowEnabled = on;
        note(on ? "window on" : "window off");
    }
    void setStartButtonEnabled(bool on) override
    {
        startEnabled = on;
        note(on ? "start on" : "start off");
    }

    // "13: scope Osci1; 24: timer off, start on, window on"
    std::string journal() const
    {
        std::string text;
        for (const std::string &entry : log) {
            if (!text.empty())
                text += entry.starts_with(" ") ? "," : "; ";
            text += entry;
        }
        return text;
    }

private:
    void note(const std::string &what)
    {
        const std::string prefix = std::to_string(tick) + ": ";
        if (lastTick == tick && !log.empty())
            log.push_back(" " + what);
        else
            log.push_back(prefix + what);
        lastTick = tick;
    }
    int lastTick = -1;
};
