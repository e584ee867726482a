// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tracetexts.h"

#include "scenetexts.h"
#include "scopetraces.h"

#include <array>
#include <string_view>

namespace sim {

namespace {

// Composes the French phrases that tell an oscilloscope screen: the kind of potential, the place
// it was recorded at, then the course of the trace. traceText() joins the three, scopeText()
// capitalises the result and scopeName() sets the screen's name before it. The values come from
// traceLandmarks(), so none is written into the phrases. The unit brings its own leading no-break
// space and is appended directly to a number.
constexpr std::string_view kUnit = "\u00a0millivolts";

// Each screen's potential, before the place it was recorded at.
constexpr std::array<std::string_view, kScopePictures.size()> kKinds = {
    "écran vide",
    "forte hyperpolarisation enregistrée",
    "hyperpolarisation enregistrée",
    "légère hyperpolarisation enregistrée",
    "aucune variation du potentiel de membrane enregistrée",
    "légère dépolarisation enregistrée",
    "dépolarisation enregistrée",
    "potentiel d’action enregistré",
    "potentiel d’action enregistré",
};

// The action potential from its foot: up to its peak, below rest, back.
std::string spike(const TraceLandmarks &m, const std::string &from)
{
    // from is pasted right before "à", so it must be empty or end in a space: "de moins 70 " gives
    // "monte de moins 70 à ...".
    return "monte " + from + "à " + spokenNumber(m.highest) + std::string(kUnit)
        + ", descend sous le repos à " + spokenNumber(m.lowest) + std::string(kUnit) + " et revient au repos";
}

// The trace's course, after its kind and place: from rest to its extreme and
// back, as the screen shows it.
std::string shape(ScopePicture picture)
{
    const TraceLandmarks m = traceLandmarks(picture);
    const std::string rest = spokenNumber(m.rest);
    switch (picture) {
    case ScopePicture::Oscivide: return {};
    case ScopePicture::Osci0: return ", le tracé reste plat au repos, à " + rest + std::string(kUnit);
    case ScopePicture::Osci_3:
    case ScopePicture::Osci_2:
    case ScopePicture::Osci_1:
        return ", de " + rest + " à " + spokenNumber(m.lowest) + std::string(kUnit)
            + ", puis retour au repos";
    case ScopePicture::Osci1:
        return ", de " + rest + " à " + spokenNumber(m.highest) + std::string(kUnit)
            + ", puis retour au repos";
    case ScopePicture::Osci2:
        return ", plus ample, mais sous le seuil, de " + rest + " à " + spokenNumber(m.highest)
            + std::string(kUnit) + ", puis retour au repos";
    case ScopePicture::Osci3:
        return ", la somme des dépolarisations monte d’abord de " + rest + " jusqu’au seuil, vers "
            + spokenNumber(m.threshold) + std::string(kUnit) + ", puis le potentiel d’action " + spike(m, "");
    case ScopePicture::OsciPA:
        return ", le potentiel d’action seul, sans montée préalable jusqu’au seuil, qui "
            + spike(m, "de " + rest + " ");
    }
    // Reached only by a value that matches no case, since each case returns.
    return {};
}

// The traces begin with an ASCII letter or with "é".
std::string capitalised(std::string_view phrase)
{
    std::string text(phrase);
    // In UTF-8 "é" and "É" take two bytes each, so the first two are compared and replaced
    // together.
    if (text.compare(0, 2, "é") == 0)
        text.replace(0, 2, "É");
    else if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::string spokenNumber(int mv)
{
    if (mv == 0)
        return "0";
    // The sign becomes a word and the digits are those of the absolute value: -70 gives "moins
    // 70".
    return (mv < 0 ? "moins " : "plus ") + std::to_string(mv < 0 ? -mv : mv);
}

std::string traceText(ScopePicture picture, bool atSoma)
{
    // The picture's value is the index, so kKinds must keep the order of the enumerators.
    std::string text(kKinds[std::size_t(picture)]);
    // The empty screen gets neither place nor course, and atSoma has no effect on it.
    if (picture != ScopePicture::Oscivide)
        text += (atSoma ? " au niveau du corps cellulaire" : " au niveau de l’axone") + shape(picture);
    return text;
}

std::string scopeText(ScopePicture picture, bool atSoma) { return capitalised(traceText(picture, atSoma)); }

std::string scopeName(ScopePicture picture, bool atSoma)
{
    // Just "vide" here, as the name before it already says which screen is meant.
    return std::string(kScreenName) + std::string(kColon)
        + (picture == ScopePicture::Oscivide ? std::string("vide") : traceText(picture, atSoma));
}

} // namespace sim
