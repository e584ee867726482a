// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenetexts.h"

#include "windowlayout.h"

#include <array>

namespace sim {

namespace {

// Each screen's trace as the middle of a sentence; said alone, its first
// letter is a capital.
constexpr std::array<std::string_view, kScopePictures.size()> kTraces = {
    "écran vide",
    "forte hyperpolarisation enregistrée au niveau du corps cellulaire",
    "hyperpolarisation enregistrée au niveau du corps cellulaire",
    "légère hyperpolarisation enregistrée au niveau du corps cellulaire",
    "aucune variation du potentiel de membrane",
    "légère dépolarisation enregistrée au niveau du corps cellulaire",
    "dépolarisation enregistrée au niveau du corps cellulaire",
    "potentiel d'action enregistré au niveau du corps cellulaire",
    "potentiel d'action enregistré au niveau de l'axone",
};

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

std::string scopeText(ScopePicture picture) { return capitalised(kTraces[std::size_t(picture)]); }

std::string_view muscleStateText(MusclePicture front)
{
    return front == MusclePicture::MuscleCont ? "contracté" : "relâché";
}

std::string runResultSentence(ScopePicture trace, MusclePicture front)
{
    std::string sentence = "Résultat : ";
    sentence += kTraces[std::size_t(trace)];
    sentence
        += front == MusclePicture::MuscleCont ? " ; le muscle se contracte" : " ; le muscle reste relâché";
    return sentence;
}

} // namespace sim
