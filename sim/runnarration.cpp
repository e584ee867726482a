// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runnarration.h"

#include "runsequencer.h"
#include "scenetexts.h"
#include "tracetexts.h"

namespace sim {

namespace {

// "1 influx excitateur", "3 influx inhibiteurs"
std::string inputs(int count, std::string_view kind)
{
    // The plural s goes on the kind alone, as "influx" is spelled the same in both numbers.
    // Callers pass a count of at least 1.
    return std::to_string(count) + " influx " + std::string(kind) + (count > 1 ? "s" : "");
}

std::string departure(const RunInputs &in)
{
    // Without this early return the sentence would stop after "envoient ", as neither part below
    // would be added.
    if (in.excitatory + in.inhibitory == 0)
        return "Aucun neurone n’est actif" + std::string(kColon) + "aucun influx ne part";
    std::string sentence = "Les neurones actifs envoient ";
    if (in.excitatory > 0)
        sentence += inputs(in.excitatory, "excitateur");
    // The joining word is needed only between two parts: 2 and 1 give "2 influx excitateurs et 1
    // influx inhibiteur".
    if (in.excitatory > 0 && in.inhibitory > 0)
        sentence += " et ";
    if (in.inhibitory > 0)
        sentence += inputs(in.inhibitory, "inhibiteur");
    return sentence;
}

std::string arrival(const RunInputs &in)
{
    // The answer follows the fires flag and is not worked out again from the sum, so the threshold
    // stays with the sequencer.
    const std::string answer
        = std::string(kColon) + (in.fires ? "le seuil est atteint" : "le seuil n’est pas atteint");
    // No input at all is told apart from inputs that cancel out: 2 against 2 goes on to "est
    // nulle".
    if (in.excitatory + in.inhibitory == 0)
        return "Le motoneurone ne reçoit aucun influx" + answer;
    const int sum = in.excitatory - in.inhibitory;
    return "Les influx atteignent le motoneurone, leur somme "
        + (sum == 0 ? std::string("est nulle") : "vaut " + spokenNumber(sum)) + answer;
}

// "potentiel d’action enregistré au niveau de l’axone, ... ; le muscle se contracte"
std::string outcome(const RunResult &result)
{
    return traceText(result.trace, result.atSoma) + std::string(kSemicolon)
        + (result.front == MusclePicture::MuscleCont ? "le muscle se contracte" : "le muscle reste relâché");
}

} // namespace

// Ticks are matched by equality, so a caller that skips tick 0, 10 or 17 loses that sentence; an
// empty string means there is nothing to say.
std::string narrationAt(int tick, const RunInputs &inputs)
{
    if (tick == 0)
        return departure(inputs);
    if (tick == RunSequencer::kInputsArriveTick)
        return arrival(inputs);
    if (tick == RunSequencer::kAxonTraceTick && inputs.fires)
        return "Le motoneurone émet un potentiel d’action, qui parcourt l’axone jusqu’au muscle";
    return {};
}

std::string runResultSentence(const RunResult &result)
{
    return "Résultat" + std::string(kColon) + outcome(result);
}

std::string lastResultText(const RunResult &result)
{
    return "Dernier résultat" + std::string(kColon) + outcome(result);
}

} // namespace sim
