// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenetexts.h"

#include "windowlayout.h"

#include <array>
#include <vector>

namespace sim {

namespace {

// Each screen's trace as the middle of a sentence, before the place it was
// recorded at; said alone, its first letter is a capital.
constexpr std::array<std::string_view, kScopePictures.size()> kTraces = {
    "écran vide",
    "forte hyperpolarisation enregistrée",
    "hyperpolarisation enregistrée",
    "légère hyperpolarisation enregistrée",
    "aucune variation du potentiel de membrane enregistrée",
    "légère dépolarisation enregistrée",
    "dépolarisation enregistrée",
    "potentiel d'action enregistré",
    "potentiel d'action enregistré",
};

// The trace and its place; the empty screen has neither.
std::string trace(ScopePicture picture, bool atSoma)
{
    std::string text(kTraces[std::size_t(picture)]);
    if (picture != ScopePicture::Oscivide)
        text += atSoma ? " au niveau du corps cellulaire" : " au niveau de l'axone";
    return text;
}

// "1", "1 et 3", "1, 3 et 4"
std::string numbers(const std::vector<int> &neurons)
{
    std::string list;
    for (std::size_t i = 0; i < neurons.size(); ++i) {
        if (i > 0)
            list += i + 1 == neurons.size() ? " et " : ", ";
        list += std::to_string(neurons[i]);
    }
    return list;
}

// "Neurones excitateurs : 1 et 3", "Neurone inhibiteur : 5", "Aucun neurone excitateur"
std::string neuronsIn(const std::array<int, kNeuronCount> &states, int state)
{
    std::vector<int> neurons;
    for (int n = 1; n <= kNeuronCount; ++n)
        if (states[std::size_t(n - 1)] == state)
            neurons.push_back(n);
    const std::string stateName(neuronStateText(state));
    if (neurons.empty())
        return "Aucun neurone " + stateName;
    if (neurons.size() == 1)
        return "Neurone " + stateName + " : " + numbers(neurons);
    return "Neurones " + stateName + "s : " + numbers(neurons);
}

// The traces begin with an ASCII letter or with "é".
std::string capitalised(std::string_view phrase)
{
    std::string text(phrase);
    if (text.compare(0, 2, "é") == 0)
        text.replace(0, 2, "É");
    else if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::string legendDiscName(int state)
{
    return "Couleur d'un neurone " + std::string(neuronStateText(state));
}

std::string neuronName(int neuron) { return "Neurone " + std::to_string(neuron); }

std::string_view neuronStateText(int state) { return layout::kStateNames[std::size_t(state)]; }

std::string neuronChangeSentence(int neuron, int state)
{
    return neuronName(neuron) + " : " + std::string(neuronStateText(state));
}

std::string electrodeMoveSentence(bool atSoma)
{
    return std::string(kElectrodeName) + " " + std::string(electrodePlaceText(atSoma));
}

std::string_view electrodePlaceText(bool atSoma)
{
    return atSoma ? "sur le corps cellulaire du motoneurone" : "sur l'axone du motoneurone";
}

std::string scopeText(ScopePicture picture, bool atSoma) { return capitalised(trace(picture, atSoma)); }

std::string scopeName(ScopePicture picture, bool atSoma)
{
    return std::string(kScreenName) + " : "
        + (picture == ScopePicture::Oscivide ? std::string("vide") : trace(picture, atSoma));
}

std::string_view muscleStateText(MusclePicture front)
{
    return front == MusclePicture::MuscleCont ? "contracté" : "relâché";
}

std::string muscleName(MusclePicture front)
{
    return std::string(kMuscleName) + " " + std::string(muscleStateText(front));
}

namespace {

// "potentiel d'action enregistré au niveau de l'axone ; le muscle se contracte"
std::string outcome(const RunResult &result)
{
    return trace(result.trace, result.atSoma)
        + (result.front == MusclePicture::MuscleCont ? " ; le muscle se contracte"
                                                     : " ; le muscle reste relâché");
}

} // namespace

std::string runResultSentence(const RunResult &result) { return "Résultat : " + outcome(result); }

std::string sceneSummary(
    const std::array<int, kNeuronCount> &states, bool atSoma, const RunResult *lastRun, bool running)
{
    std::string summary
        = neuronsIn(states, 1) + ". " + neuronsIn(states, 2) + ". " + electrodeMoveSentence(atSoma) + ". ";
    if (running)
        summary += kRunStartSentence;
    else if (lastRun)
        summary += "Dernier résultat : " + outcome(*lastRun);
    else
        summary += kNoRunSentence;
    return summary;
}

std::string reachedSentence(std::string_view nameAndState, std::string_view hint)
{
    std::string sentence(nameAndState);
    if (!hint.empty() && hint != nameAndState)
        sentence.append(". ").append(hint);
    return sentence;
}

std::string aboutBoxSentence()
{
    namespace about = layout::about;
    std::string sentence(about::kWindowTitle);
    for (const layout::Label &line :
        {about::kLabel1, about::kLabel2, about::kStaticText1, about::kStaticText2})
        sentence.append(". ").append(line.text);
    return sentence.append(". ").append(about::kBitBtn1Caption);
}

} // namespace sim
