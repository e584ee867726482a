// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry.h"
#include "pictures.h"

#include <array>
#include <string>
#include <string_view>

namespace sim {

// The scene in words, for those who hear the window rather than see it: the
// names and states that a screen reader reads out, and the sentences that
// announce a run. Every edition of the window reads these same texts (UTF-8),
// written in French typography: a no-break space before a colon, a narrow one
// before « ; », « ! » and « ? » and inside guillemets, and the typographic
// apostrophe. The layout's own on-screen texts stay as the layout gives them.

// Joins the parts of a sentence: "Neurone 3" + kColon + "excitateur".
inline constexpr std::string_view kColon = "\u00a0: ";
inline constexpr std::string_view kSemicolon = "\u202f; ";

inline constexpr std::string_view kScreenName = "Écran de l’oscilloscope";
inline constexpr std::string_view kMuscleName = "Muscle";

// The names of the components that have none of their own, by component.
struct ComponentName {
    std::string_view component;
    std::string_view name;
};
inline constexpr std::array<ComponentName, 9> kComponentNames = {{
    {"ClientArea", "Simulation"},
    {"Panel1", "Schéma"},
    {"PanelLegende", "Légende"},
    {"Panel2", "Mode d’emploi"},
    {"PanelO", "Oscilloscope"},
    {"Oscillo", kScreenName},
    {"MuscleRel", kMuscleName},
    {"MainMenu1", "Barre de menus"},
    {"PopupMenu1", "Menu contextuel"},
}};

// On screen only: the relaxed muscle's picture stands for the muscle in both
// states, the marker is never seen, the motoneuron's hotspot does nothing.
inline constexpr std::array<std::string_view, 3> kOnScreenOnly = {"MuscleCont", "ShapeElec", "ShapeMoton"};

// The scene's picture, whose hotspots are read out one by one.
inline constexpr std::string_view kScenePictureName
    = "Schéma\u00a0: cinq neurones présynaptiques reliés à un motoneurone";
// What the scene's caption says, in pixels only: the model's simplification.
inline constexpr std::string_view kSceneCaption = "Dans ce modèle, les 5 neurones ont la même force ...";
// 0 <= state <= 2: the legend's disc of that state, "Couleur d’un neurone excitateur"...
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
// Said when the learner moves it: "Électrode sur l’axone du motoneurone".
std::string electrodeMoveSentence(bool atSoma);

// The muscle seen in front: "relâché" or "contracté".
std::string_view muscleStateText(MusclePicture front);
// Named with its state: "Muscle contracté".
std::string muscleName(MusclePicture front);

// The announcement object's text before any run.
inline constexpr std::string_view kNoRunSentence = "Aucune simulation lancée";
// The run's part of the scene's summary while one goes on.
inline constexpr std::string_view kRunStartSentence = "Simulation en cours";
// Said when the learner clears the oscilloscope.
inline constexpr std::string_view kScreenClearedSentence = "Écran de l’oscilloscope effacé";

// The key that asks for the whole scene, free in the window and left alone by
// screen readers and browsers.
inline constexpr std::string_view kSummaryKey = "F2";
// The whole scene, said on demand: which neurons excite and inhibit, where
// the electrode is, and then the run's part: its last result, or that none has
// run, or that one is under way. states[n - 1] is neuron n's state.
std::string sceneSummary(const std::array<int, kNeuronCount> &states, bool atSoma, std::string_view run);

// The key that turns the module's own voice on and off: free in the window,
// in the same place on AZERTY keyboards.
inline constexpr std::string_view kVoiceKey = "V";
// Said by the voice as it starts, and to a screen reader as it stops.
inline constexpr std::string_view kVoiceOnSentence = "Voix activée";
inline constexpr std::string_view kVoiceOffSentence = "Voix coupée";
// Said once, to a screen reader, when no speech service answers.
inline constexpr std::string_view kVoiceUnavailableSentence
    = "Voix non disponible\u00a0: aucune synthèse vocale ne répond";
// What the voice says of a control the keyboard reaches: its name with its
// state (a neuron's and the electrode's as their changes say them), then its
// hint, which a name that is only the hint does not say twice.
std::string reachedSentence(std::string_view nameAndState, std::string_view hint);
// The About box read through: its title, its lines, its button.
std::string aboutBoxSentence();

// The key that turns the sound of the oscilloscope on and off, and what it
// says: the sound is off at start.
inline constexpr std::string_view kSoundKey = "S";
inline constexpr std::string_view kSoundOnSentence = "Son activé";
inline constexpr std::string_view kSoundOffSentence = "Son coupé";
// Said once when the sound asked for cannot be played: no sound server, or a
// browser without sound.
inline constexpr std::string_view kSoundUnavailableSentence
    = "Son indisponible\u00a0: aucune sortie audio ne répond";

} // namespace sim
