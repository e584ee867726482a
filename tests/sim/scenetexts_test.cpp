// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runsequencer.h"
#include "scenetexts.h"
#include "windowlayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace sim {
namespace {

TEST(SceneTexts, NeuronsAreNamedByTheirNumberAndTheirStatesAsTheLegendReadsThem)
{
    EXPECT_EQ(neuronName(1), "Neurone 1");
    EXPECT_EQ(neuronName(5), "Neurone 5");
    EXPECT_EQ(neuronStateText(0), "inactif");
    EXPECT_EQ(neuronStateText(1), "excitateur");
    EXPECT_EQ(neuronStateText(2), "inhibiteur");
    EXPECT_EQ(neuronChangeSentence(3, 1), "Neurone 3 : excitateur");
    EXPECT_EQ(legendDiscName(2), "Couleur d'un neurone inhibiteur");
    EXPECT_EQ(electrodeMoveSentence(false), "Électrode sur l'axone du motoneurone");
    EXPECT_EQ(electrodeMoveSentence(true), "Électrode sur le corps cellulaire du motoneurone");
    EXPECT_EQ(muscleStateText(MusclePicture::MuscleRel), "relâché");
    EXPECT_EQ(muscleStateText(MusclePicture::MuscleCont), "contracté");
}

TEST(SceneTexts, EveryScreenSaysSomethingOfItsOwnAsASentenceAndWhereItWasRecorded)
{
    std::set<std::string> seen;
    for (ScopePicture picture : kScopePictures) {
        for (bool atSoma : {true, false}) {
            const std::string text = scopeText(picture, atSoma);
            ASSERT_FALSE(text.empty()) << name(picture);
            // A capital first: an ASCII one, or "É".
            EXPECT_TRUE((text[0] >= 'A' && text[0] <= 'Z') || text.rfind("É", 0) == 0) << text;
            if (picture == ScopePicture::Oscivide)
                continue;
            // The axon's spike is the one the cell body shows at its peak.
            if (picture != ScopePicture::OsciPA) {
                EXPECT_TRUE(seen.insert(text).second) << text;
            }
            const std::string place = atSoma ? " au niveau du corps cellulaire" : " au niveau de l'axone";
            EXPECT_EQ(text.substr(text.size() - place.size()), place) << text;
        }
    }
    EXPECT_EQ(scopeText(ScopePicture::Oscivide, true), "Écran vide");
    EXPECT_EQ(scopeText(ScopePicture::OsciPA, false), "Potentiel d'action enregistré au niveau de l'axone");
    EXPECT_EQ(scopeText(ScopePicture::Osci0, false),
        "Aucune variation du potentiel de membrane enregistrée au niveau de l'axone");
}

TEST(SceneTexts, TheScreenAndTheMuscleAreNamedWithWhatTheyShow)
{
    EXPECT_EQ(scopeName(ScopePicture::Oscivide, false), "Écran de l'oscilloscope : vide");
    EXPECT_EQ(scopeName(ScopePicture::Osci3, true),
        "Écran de l'oscilloscope : potentiel d'action enregistré au niveau du corps cellulaire");
    EXPECT_EQ(scopeName(ScopePicture::Osci0, true),
        "Écran de l'oscilloscope : aucune variation du potentiel de membrane enregistrée au niveau du corps "
        "cellulaire");
    EXPECT_EQ(muscleName(MusclePicture::MuscleCont), "Muscle contracté");
    EXPECT_EQ(muscleName(MusclePicture::MuscleRel), "Muscle relâché");
}

struct RunCase {
    int netInput;
    bool atSoma;
    const char *sentence;
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.netInput << (c.atSoma ? " soma" : " axon"); }

class RunResultSentence : public testing::TestWithParam<RunCase> { };

// The sentence follows from what the run shows: its trace, where, and its muscle.
TEST_P(RunResultSentence, SaysTheTraceWhereItWasRecordedAndWhatTheMuscleDoes)
{
    const RunCase c = GetParam();
    const ScopePicture trace = scopeTraceFor(c.netInput, c.atSoma);
    const MusclePicture muscle
        = c.netInput >= RunSequencer::kThreshold ? MusclePicture::MuscleCont : MusclePicture::MuscleRel;
    EXPECT_EQ(runResultSentence({trace, c.atSoma, muscle}), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunResultSentence,
    testing::Values(RunCase{3, true,
                        "Résultat : potentiel d'action enregistré au niveau du corps cellulaire ; le muscle "
                        "se contracte"},
        RunCase{5, false,
            "Résultat : potentiel d'action enregistré au niveau de l'axone ; le muscle se contracte"},
        RunCase{2, false,
            "Résultat : aucune variation du potentiel de membrane enregistrée au niveau de l'axone ; le "
            "muscle reste relâché"},
        RunCase{1, true,
            "Résultat : légère dépolarisation enregistrée au niveau du corps cellulaire ; le muscle reste "
            "relâché"},
        RunCase{0, true,
            "Résultat : aucune variation du potentiel de membrane enregistrée au niveau du corps cellulaire "
            "; le muscle reste relâché"},
        RunCase{0, false,
            "Résultat : aucune variation du potentiel de membrane enregistrée au niveau de l'axone ; le "
            "muscle reste relâché"},
        RunCase{-2, true,
            "Résultat : hyperpolarisation enregistrée au niveau du corps cellulaire ; le muscle reste "
            "relâché"},
        RunCase{-5, true,
            "Résultat : forte hyperpolarisation enregistrée au niveau du corps cellulaire ; le muscle reste "
            "relâché"}));

struct SummaryCase {
    std::array<int, kNeuronCount> states;
    bool atSoma;
    bool afterRun;
    const char *summary;
    bool running = false;
};

void PrintTo(const SummaryCase &c, std::ostream *os)
{
    for (int state : c.states)
        *os << state;
    *os << (c.atSoma ? " soma" : " axon") << (c.running ? " running" : c.afterRun ? " after a run" : "");
}

class SceneSummary : public testing::TestWithParam<SummaryCase> { };

TEST_P(SceneSummary, SaysTheNeuronsTheElectrodeAndTheLastResult)
{
    const SummaryCase c = GetParam();
    const RunResult last{ScopePicture::Osci0, false, MusclePicture::MuscleRel};
    EXPECT_EQ(sceneSummary(c.states, c.atSoma, c.afterRun ? &last : nullptr, c.running), c.summary);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSummary,
    testing::Values(
        SummaryCase{{0, 0, 0, 0, 0}, true, false,
            "Aucun neurone excitateur. Aucun neurone inhibiteur. Électrode sur le corps cellulaire "
            "du motoneurone. Aucune simulation lancée"},
        SummaryCase{{1, 0, 2, 0, 0}, true, false,
            "Neurone excitateur : 1. Neurone inhibiteur : 3. Électrode sur le corps cellulaire du "
            "motoneurone. Aucune simulation lancée"},
        SummaryCase{{1, 2, 1, 1, 2}, false, true,
            "Neurones excitateurs : 1, 3 et 4. Neurones inhibiteurs : 2 et 5. Électrode sur l'axone du "
            "motoneurone. Dernier résultat : aucune variation du potentiel de membrane enregistrée au "
            "niveau de l'axone ; le muscle reste relâché"},
        SummaryCase{{0, 1, 1, 0, 0}, false, true,
            "Neurones excitateurs : 2 et 3. Aucun neurone inhibiteur. Électrode sur l'axone du motoneurone. "
            "Simulation en cours",
            true}));

TEST(VoiceTexts, AControlReachedIsSaidWithItsStateThenItsHintNeverTwice)
{
    EXPECT_EQ(reachedSentence("Neurone 2 : inactif", "Neurone : cliquer"),
        "Neurone 2 : inactif. Neurone : cliquer");
    EXPECT_EQ(reachedSentence("Effacer l'écran", "Effacer l'écran"), "Effacer l'écran");
    EXPECT_EQ(reachedSentence("Écran de l'oscilloscope : vide", ""), "Écran de l'oscilloscope : vide");
}

TEST(VoiceTexts, TheAboutBoxIsReadThroughInItsOrderFromTitleToButton)
{
    namespace about = layout::about;
    const std::string said = aboutBoxSentence();
    std::size_t at = 0;
    for (std::string_view part : {about::kWindowTitle, about::kLabel1.text, about::kLabel2.text,
             about::kStaticText1.text, about::kStaticText2.text, about::kBitBtn1Caption}) {
        const std::size_t found = said.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " in " << said;
        at = found + part.size();
    }
    EXPECT_EQ(at, said.size());
}

TEST(VoiceTexts, TheVoicesOwnSentencesKeepFrenchTypography)
{
    // A no-break space before a colon, as the scene's sentences have, and no plain one.
    EXPECT_NE(kVoiceUnavailableSentence.find("\u00a0:"), std::string_view::npos);
    EXPECT_EQ(kVoiceUnavailableSentence.find(" :"), std::string_view::npos);
}

} // namespace
} // namespace sim
