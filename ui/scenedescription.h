// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry.h"

#include <QObject>

#include <array>
#include <string>

class QMainWindow;
class QWidget;

namespace ui {

class Announcer;

// What the simulation window tells screen readers: each component's name,
// the state of each neuron, of the electrode, the muscle and the oscilloscope
// as it changes (one event for the one that changed), and the sentences the
// simulation gives: a run told as it goes, its result, the scene's summary. The texts are the scene's own,
// shared by every edition of the window.
class SceneDescription : public QObject {
    Q_OBJECT
public:
    // The window's components are found by their names.
    explicit SceneDescription(QMainWindow *window);

    // The states as the window first shows them; 1 <= neuron <= 5, 0 <= state <= 2
    void neuronChanged(int neuron, int state);
    void electrodeChanged(bool atSoma);
    // A change the learner made, said as well.
    void neuronPressed(int neuron, int state);
    void electrodeMoved(bool atSoma);
    // The screen and the muscle are named with what they show.
    void scopeShown(const std::string &name);
    void muscleInFront(const std::string &name);
    // A sentence of the simulation's: a run's narration and result, the
    // screen cleared, the scene's summary.
    void say(const std::string &sentence);
    void voiceTurned(bool on);
    void voiceUnavailable();
    // What the voice says of a control the keyboard reaches.
    QString reachedSentence(const QWidget *control) const;

    const Announcer *announcer() const { return m_announcer; }

private:
    QWidget *component(const char *name) const;
    // 1 <= neuron <= 5
    QWidget *neuron(int neuron) const;

    QMainWindow *m_window;
    Announcer *m_announcer = nullptr;
    std::array<int, sim::kNeuronCount> m_neuronStates{};
    bool m_atSoma = true;
};

} // namespace ui
