// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <string>

namespace sim {

// What an oscilloscope screen shows, in words, as a student who sees it reads
// it: the kind of potential, where the electrode recorded it, and the trace's
// shape with its values, which come from the trace itself (sim/scopetraces),
// so that a change to a picture changes its words.

// A number as a screen reader says it whole, sign included: "moins 70",
// "plus 32" (a "-" or a "−" before a number is dropped or said in English).
std::string spokenNumber(int mv);

// The trace in the middle of a sentence: "légère dépolarisation enregistrée au
// niveau du corps cellulaire, de moins 70 à moins 56 millivolts, puis retour au
// repos"; the empty screen: "écran vide".
std::string traceText(ScopePicture picture, bool atSoma);
// The same as a sentence of its own: "Écran vide", "Potentiel d’action
// enregistré au niveau de l’axone, ...".
std::string scopeText(ScopePicture picture, bool atSoma);
// The screen named with what it shows, for a reader that reaches it or
// reviews it: "Écran de l’oscilloscope : vide", "Écran de l’oscilloscope :
// potentiel d’action enregistré au niveau de l’axone, ...".
std::string scopeName(ScopePicture picture, bool atSoma);

} // namespace sim
