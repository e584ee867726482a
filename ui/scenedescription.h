// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"
#include "scenetexts.h"

#include <QObject>

#include <array>

class QMainWindow;
class QWidget;

namespace ui {

class Announcer;

// What the simulation window tells screen readers: each component's name,
// the state of each neuron, of the electrode, the muscle and the oscilloscope
// as it changes (one event for the one that changed), and a sentence when a
// run starts and when it ends. The texts are the scene's own, shared by every
// edition of the window.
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
    // The screen and the muscle are named with what they show; atSoma is
    // where the electrode recorded the trace.
    void scopeShown(sim::ScopePicture picture, bool atSoma);
    void muscleInFront(sim::MusclePicture picture);
    void runStarted();
    void runEnded(const sim::RunResult &result);
    void screenCleared();
    void summarise(const std::string &summary);
    // Any other sentence the window says, as it is.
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
