// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runsequencer.h"
#include "scenetexts.h"

#include <gtest/gtest.h>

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

TEST(SceneTexts, EveryScreenSaysSomethingOfItsOwnAsASentence)
{
    std::set<std::string> seen;
    for (ScopePicture picture : kScopePictures) {
        const std::string text = scopeText(picture);
        ASSERT_FALSE(text.empty()) << name(picture);
        EXPECT_TRUE(seen.insert(text).second) << text;
        // A capital first: an ASCII one, or "É".
        EXPECT_TRUE((text[0] >= 'A' && text[0] <= 'Z') || text.rfind("É", 0) == 0) << text;
    }
    EXPECT_EQ(scopeText(ScopePicture::Oscivide), "Écran vide");
    EXPECT_EQ(scopeText(ScopePicture::OsciPA), "Potentiel d'action enregistré au niveau de l'axone");
}

struct RunCase {
    int netInput;
    bool atSoma;
    const char *sentence;
};

class RunResultSentence : public testing::TestWithParam<RunCase> { };

// The sentence follows from what the run shows: its trace and its muscle.
TEST_P(RunResultSentence, SaysTheTraceAndWhatTheMuscleDoes)
{
    const RunCase c = GetParam();
    const ScopePicture trace = scopeTraceFor(c.netInput, c.atSoma);
    const MusclePicture muscle
        = c.netInput >= RunSequencer::kThreshold ? MusclePicture::MuscleCont : MusclePicture::MuscleRel;
    EXPECT_EQ(runResultSentence(trace, muscle), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunResultSentence,
    testing::Values(RunCase{3, true,
                        "Résultat : potentiel d'action enregistré au niveau du corps cellulaire ; le muscle "
                        "se contracte"},
        RunCase{5, false,
            "Résultat : potentiel d'action enregistré au niveau de l'axone ; le muscle se contracte"},
        RunCase{2, false, "Résultat : aucune variation du potentiel de membrane ; le muscle reste relâché"},
        RunCase{1, true,
            "Résultat : légère dépolarisation enregistrée au niveau du corps cellulaire ; le muscle reste "
            "relâché"},
        RunCase{0, true, "Résultat : aucune variation du potentiel de membrane ; le muscle reste relâché"},
        RunCase{-2, true,
            "Résultat : hyperpolarisation enregistrée au niveau du corps cellulaire ; le muscle reste "
            "relâché"},
        RunCase{-5, true,
            "Résultat : forte hyperpolarisation enregistrée au niveau du corps cellulaire ; le muscle reste "
            "relâché"}));

} // namespace
} // namespace sim
