// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <string>

namespace sim {

// A run told as it goes, for those who hear it rather than see it: a short
// sentence at a few of its ticks (RunSequencer's), each far enough from the
// next for a screen reader to say it, and at the end what it showed.

// What a run showed: its trace, where the electrode recorded it, the muscle.
struct RunResult {
    ScopePicture trace = ScopePicture::Oscivide;
    bool atSoma = true;
    MusclePicture front = MusclePicture::MuscleRel;
};

// What the run started with, as the motoneuron sums it.
struct RunInputs {
    int excitatory = 0;
    int inhibitory = 0;
    bool fires = false;
};

// Said on the run's tick, or nothing: the inputs leaving the active neurons
// at the click (tick 0), their arrival at the motoneuron with its answer, and
// for a run that fires the action potential on its way to the muscle. The end
// is said by runResultSentence.
std::string narrationAt(int tick, const RunInputs &inputs);

// Said when a run ends: "Résultat : potentiel d’action enregistré au niveau
// de l’axone, ... ; le muscle se contracte".
std::string runResultSentence(const RunResult &result);
// The run's part of the scene's summary: "Dernier résultat : ...".
std::string lastResultText(const RunResult &result);

} // namespace sim
