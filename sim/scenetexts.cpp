// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenetexts.h"

#include "windowlayout.h"

#include <array>
#include <vector>

namespace sim {

namespace {

// "1", "1 et 3", "1, 3 et 4"
std::string numbers(const std::vector<int> &neurons)
{
    std::string list;
    for (std::size_t i = 0; i < neurons.size(); ++i) {
        // The last separator differs: 1, 3 and 4 become "1", then ", 3", then " et 4".
        if (i > 0)
            list += i + 1 == neurons.size() ? " et " : ", ";
        list += std::to_string(neurons[i]);
    }
    return list;
}

// "Neurones excitateurs : 1 et 3", "Neurone inhibiteur : 5", "Aucun neurone excitateur"
std::string neuronsIn(const std::array<int, kNeuronCount> &states, int state)
{
    // Counting up from 1 keeps the list in ascending order; neuron n is stored at n - 1.
    std::vector<int> neurons;
    for (int n = 1; n <= kNeuronCount; ++n)
        if (states[std::size_t(n - 1)] == state)
            neurons.push_back(n);
    const std::string stateName(neuronStateText(state));
    if (neurons.empty())
        return "Aucun neurone " + stateName;
    if (neurons.size() == 1)
        return "Neurone " + stateName + std::string(kColon) + numbers(neurons);
    // Both the noun and the state name take the plural s here, so this form needs at least two
    // neurons.
    return "Neurones " + stateName + "s" + std::string(kColon) + numbers(neurons);
}

} // namespace

std::string legendDiscName(int state)
{
    return "Couleur d’un neurone " + std::string(neuronStateText(state));
}

std::string neuronName(int neuron) { return "Neurone " + std::to_string(neuron); }

// The state indexes the table directly, without a check, so it must be 0 to 2. The legend, the
// change sentence and the summary all take their word from here.
std::string_view neuronStateText(int state) { return layout::kStateNames[std::size_t(state)]; }

std::string neuronChangeSentence(int neuron, int state)
{
    return neuronName(neuron) + std::string(kColon) + std::string(neuronStateText(state));
}

std::string electrodeMoveSentence(bool atSoma)
{
    return std::string(kElectrodeName) + " " + std::string(electrodePlaceText(atSoma));
}

std::string_view electrodePlaceText(bool atSoma)
{
    return atSoma ? "sur le corps cellulaire du motoneurone" : "sur l’axone du motoneurone";
}

// The picture in front is the muscle's only state: MuscleCont reads as contracted, anything else
// as relaxed.
std::string_view muscleStateText(MusclePicture front)
{
    return front == MusclePicture::MuscleCont ? "contracté" : "relâché";
}

std::string muscleName(MusclePicture front)
{
    return std::string(kMuscleName) + " " + std::string(muscleStateText(front));
}

std::string sceneSummary(const std::array<int, kNeuronCount> &states, bool atSoma, std::string_view run)
{
    // States 1 and 2 are SceneModel's Excitatory and Inhibitory. Inactive neurons are not listed;
    // they are the ones that neither sentence names. The run's part comes last, just as the caller
    // worded it, with no full stop added.
    return neuronsIn(states, 1) + ". " + neuronsIn(states, 2) + ". " + electrodeMoveSentence(atSoma) + ". "
        + std::string(run);
}

std::string reachedSentence(std::string_view nameAndState, std::string_view hint)
{
    std::string sentence(nameAndState);
    // The hint is dropped only when it equals the whole name and state; one that merely repeats
    // part of it is still said.
    if (!hint.empty() && hint != nameAndState)
        sentence.append(". ").append(hint);
    return sentence;
}

std::string aboutBoxSentence()
{
    namespace about = layout::about;
    std::string sentence(about::kWindowTitle);
    // The order of this list is the order in which the lines are read, between the title and the
    // button's caption.
    for (const layout::Label &line :
        {about::kLabel1, about::kLabel2, about::kStaticText1, about::kStaticText2})
        sentence.append(". ").append(line.text);
    return sentence.append(". ").append(about::kBitBtn1Caption);
}

} // namespace sim
