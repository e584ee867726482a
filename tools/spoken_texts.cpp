// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, one a line as "what<TAB>words", the sentences that the voice's
// tests expect to hear, from the texts every edition says: the voice's own,
// the About box, and those of a firing run of neurons 1, 3 and 4 recorded at
// the cell body, played on the real model: its first sentence, its result. The tests read these rather than
// write the words again.

#include "fakewindow.h"
#include "scenetexts.h"
#include "simulation.h"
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
    sim::Simulation simulation(window);
    simulation.FormActivate();
    // Tab from neuron 1, where the keyboard starts, reaches neuron 2.
    print("tab",
        sim::reachedSentence(
            sim::neuronChangeSentence(2, simulation.scene().NeuronState(2)), hint("Shape2")));
    for (int n : {1, 3, 4})
        simulation.ShapeMouseDown(n);
    // What the run says as it goes, a line each, then its result.
    std::string said = simulation.ButDepartClick();
    while (simulation.isRunning())
        if (const std::string sentence = simulation.TimerTimer(); !sentence.empty()) {
            print("narration", said);
            said = sentence;
        }
    print("result", said);
    print("summary", simulation.summary());
    return 0;
}
