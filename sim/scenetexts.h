// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <array>
#include <string>
#include <string_view>

namespace sim {

// The scene in words, for those who hear the window rather than see it: the
// names and states that a screen reader reads out, and the sentences that
// announce a run. Every edition of the window reads these same texts (UTF-8).

// The names of the components that have none of their own, by component.
struct ComponentName {
    std::string_view component;
    std::string_view name;
};
inline constexpr std::array<ComponentName, 9> kComponentNames = {{
    {"ClientArea", "Simulation"},
    {"Panel1", "Schéma"},
    {"PanelLegende", "Légende"},
    {"Panel2", "Mode d'emploi"},
    {"PanelO", "Oscilloscope"},
    {"Oscillo", "Écran de l'oscilloscope"},
    {"MuscleRel", "Muscle"},
    {"MainMenu1", "Barre de menus"},
    {"PopupMenu1", "Menu contextuel"},
}};

// On screen only: the relaxed muscle's picture stands for the muscle in both
// states, the marker is never seen, the motoneuron's hotspot does nothing.
inline constexpr std::array<std::string_view, 3> kOnScreenOnly = {"MuscleCont", "ShapeElec", "ShapeMoton"};

// The scene's picture, whose hotspots are read out one by one.
inline constexpr std::string_view kScenePictureName
    = "Schéma : cinq neurones présynaptiques reliés à un motoneurone";
// 0 <= state <= 2: the legend's disc of that state, "Couleur d'un neurone excitateur"...
std::string legendDiscName(int state);

// 1 <= neuron <= 5: "Neurone 1" ... "Neurone 5"
std::string neuronName(int neuron);
// 0 <= state <= 2: "inactif", "excitateur", "inhibiteur", as in the legend
std::string_view neuronStateText(int state);

// Said when the learner changes a neuron: "Neurone 3 : excitateur".
std::string neuronChangeSentence(int neuron, int state);

inline constexpr std::string_view kElectrodeName = "Électrode";
// Where the electrode records, as a state: "sur le corps cellulaire du motoneurone"...
std::string_view electrodePlaceText(bool atSoma);
// Said when the learner moves it: "Électrode sur l'axone du motoneurone".
std::string electrodeMoveSentence(bool atSoma);

// What a screen shows, as a sentence of its own: "Écran vide", "Potentiel d'action
// enregistré au niveau de l'axone"...
std::string scopeText(ScopePicture picture);

// The muscle seen in front: "relâché" or "contracté".
std::string_view muscleStateText(MusclePicture front);

// The announcement object's text before any run.
inline constexpr std::string_view kNoRunSentence = "Aucune simulation lancée";
// Said when a run starts.
inline constexpr std::string_view kRunStartSentence = "Simulation en cours";
// Said when a run ends, from what it shows: "Résultat : potentiel d'action
// enregistré au niveau du corps cellulaire ; le muscle se contracte".
std::string runResultSentence(ScopePicture trace, MusclePicture front);

} // namespace sim
