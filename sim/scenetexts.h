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
// announce a run. Every edition of the window reads these same texts (UTF-8).

inline constexpr std::string_view kScreenName = "Écran de l'oscilloscope";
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
    {"Panel2", "Mode d'emploi"},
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

// What a screen shows, as a sentence of its own, with the place its trace was
// recorded at (the electrode's at the time): "Écran vide", "Potentiel
// d'action enregistré au niveau de l'axone"...
std::string scopeText(ScopePicture picture, bool atSoma);
// The screen named with what it shows, for a reader that reaches it or
// reviews it: "Écran de l'oscilloscope : potentiel d'action enregistré au
// niveau du corps cellulaire", "Écran de l'oscilloscope : vide".
std::string scopeName(ScopePicture picture, bool atSoma);

// The muscle seen in front: "relâché" or "contracté".
std::string_view muscleStateText(MusclePicture front);
// Named with its state: "Muscle contracté".
std::string muscleName(MusclePicture front);

// The announcement object's text before any run.
inline constexpr std::string_view kNoRunSentence = "Aucune simulation lancée";
// Said when a run starts.
inline constexpr std::string_view kRunStartSentence = "Simulation en cours";
// Said when the learner clears the oscilloscope.
inline constexpr std::string_view kScreenClearedSentence = "Écran de l'oscilloscope effacé";

// What a run showed: its trace, where the electrode recorded it, the muscle.
struct RunResult {
    ScopePicture trace = ScopePicture::Oscivide;
    bool atSoma = true;
    MusclePicture front = MusclePicture::MuscleRel;
};
// Said when a run ends: "Résultat : potentiel d'action enregistré au niveau
// du corps cellulaire ; le muscle se contracte".
std::string runResultSentence(const RunResult &result);

// The key that asks for the whole scene, free in the window and left alone by
// screen readers and browsers.
inline constexpr std::string_view kSummaryKey = "F2";
// The whole scene, said on demand: which neurons excite and inhibit, where
// the electrode is, and the last run's result (none before the first run) or
// the run under way. states[n - 1] is neuron n's state.
std::string sceneSummary(
    const std::array<int, kNeuronCount> &states, bool atSoma, const RunResult *lastRun, bool running = false);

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
    = "Son indisponible\u202F: aucune sortie audio ne répond";

} // namespace sim
