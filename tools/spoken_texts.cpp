// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, one a line as "what<TAB>words", the sentences that the voice's
// tests expect to hear, from the texts every edition says: the voice's own,
// the About box, and those of a firing run of neurons 1, 3 and 4 recorded at
// the cell body, played on the real model. The tests read these rather than
// write the words again.

#include "fakewindow.h"
#include "runsequencer.h"
#include "scenemodel.h"
#include "scenetexts.h"
#include "windowlayout.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void print(const char *what, std::string_view words)
{
    std::printf("%s\t%.*s\n", what, int(words.size()), words.data());
}

std::string_view hint(std::string_view component)
{
    const auto &all = sim::layout::kComponents;
    return std::find_if(all.begin(), all.end(), [&](const auto &c) { return c.name == component; })->hint;
}

} // namespace

int main()
{
    print("voice-on", sim::kVoiceOnSentence);
    print("voice-off", sim::kVoiceOffSentence);
    print("sound-on", sim::kSoundOnSentence);
    print("sound-off", sim::kSoundOffSentence);
    print("sound-unavailable", sim::kSoundUnavailableSentence);
    print("unavailable", sim::kVoiceUnavailableSentence);
    print("about", sim::aboutBoxSentence());

    FakeWindow window;
    sim::SceneModel scene(window);
    sim::RunSequencer run(scene, window);
    scene.FormActivate();
    // Tab from neuron 1, where the keyboard starts, reaches neuron 2.
    print("tab", sim::reachedSentence(sim::neuronChangeSentence(2, scene.NeuronState(2)), hint("Shape2")));
    for (int n : {1, 3, 4})
        scene.ShapeMouseDown(n);
    run.ButDepartClick();
    while (run.isRunning())
        run.TimerTimer();
    const sim::RunResult result{window.scope, scene.ElectrodeAtSoma(), window.muscle};
    print("result", sim::runResultSentence(result));
    std::array<int, sim::kNeuronCount> states{};
    for (int n = 1; n <= sim::kNeuronCount; ++n)
        states[std::size_t(n - 1)] = scene.NeuronState(n);
    print("summary", sim::sceneSummary(states, scene.ElectrodeAtSoma(), &result));
    return 0;
}
