// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"
#include "runtable.h"
#include "scenetexts.h"
#include "simulation.h"
#include "tracetexts.h"
#include "windowlayout.h"

#include <gtest/gtest.h>

#include <set>

namespace sim {
namespace {

// In UTF-8 these are sequences of two and three bytes, neither containing the byte of a plain
// space. The searches below compare bytes and so tell the three kinds of space apart.
constexpr std::string_view kNbsp = "\u00a0";
constexpr std::string_view kNarrowNbsp = "\u202f";

// States are passed as numbers: 0 inactive, 1 excitatory, 2 inhibitory. The texts are compared
// byte for byte, including the curved apostrophe and the no-break space before the colon.
TEST(SceneTexts, NeuronsAreNamedByTheirNumberAndTheirStatesAsTheLegendReadsThem)
{
    EXPECT_EQ(neuronName(1), "Neurone 1");
    EXPECT_EQ(neuronName(5), "Neurone 5");
    EXPECT_EQ(neuronStateText(0), "inactif");
    EXPECT_EQ(neuronStateText(1), "excitateur");
    EXPECT_EQ(neuronStateText(2), "inhibiteur");
    EXPECT_EQ(neuronChangeSentence(3, 1), "Neurone 3\u00a0: excitateur");
    EXPECT_EQ(legendDiscName(2), "Couleur d’un neurone inhibiteur");
    EXPECT_EQ(electrodeMoveSentence(false), "Électrode sur l’axone du motoneurone");
    EXPECT_EQ(electrodeMoveSentence(true), "Électrode sur le corps cellulaire du motoneurone");
    EXPECT_EQ(muscleStateText(MusclePicture::MuscleRel), "relâché");
    EXPECT_EQ(muscleStateText(MusclePicture::MuscleCont), "contracté");
    EXPECT_EQ(muscleName(MusclePicture::MuscleCont), "Muscle contracté");
    EXPECT_EQ(muscleName(MusclePicture::MuscleRel), "Muscle relâché");
}

// Every sentence the module adds to the layout's texts, the runs' included.
std::vector<std::string> everyAddedText()
{
    // Texts that are built by a function are collected by calling it for each state, picture and
    // electrode position, so a new sentence has to be added here to be covered by the typography
    // test.
    std::vector<std::string> texts = {std::string(kScreenName), std::string(kScenePictureName),
        std::string(kNoRunSentence), std::string(kRunStartSentence), std::string(kScreenClearedSentence),
        electrodeMoveSentence(true), electrodeMoveSentence(false)};
    for (const ComponentName &n : kComponentNames)
        texts.emplace_back(n.name);
    for (int state = 0; state < 3; ++state) {
        texts.push_back(legendDiscName(state));
        texts.push_back(neuronChangeSentence(1, state));
    }
    for (ScopePicture picture : kScopePictures)
        for (bool atSoma : {true, false}) {
            texts.push_back(scopeText(picture, atSoma));
            texts.push_back(scopeName(picture, atSoma));
        }
    // The table's sentences stand for the spoken ones: the simulation tests require a run to say
    // exactly what its row lists.
    for (const TableRun &run : runTable()) {
        for (const auto &[tick, sentence] : run.said)
            texts.push_back(sentence);
    }
    // Neurons 1 and 3 are excitatory and neuron 2 inhibitory, so this one summary contains both a
    // plural list and a singular.
    texts.push_back(sceneSummary({1, 2, 1, 0, 0}, false, kNoRunSentence));
    for (std::string_view voice : {kVoiceOnSentence, kVoiceOffSentence, kVoiceUnavailableSentence})
        texts.emplace_back(voice);
    return texts;
}

// The layout's own texts keep their straight apostrophes; every sentence the
// module adds is in French typography.
TEST(SceneTexts, EverySentenceTheModuleAddsKeepsFrenchTypography)
{
    for (const std::string &text : everyAddedText()) {
        EXPECT_EQ(text.find('\''), std::string::npos) << text;
        for (char mark : {':', ';', '!', '?'}) {
            // Visits each occurrence of the mark, restarting one character after the last one
            // found. A mark at the very start of a text fails, because the empty piece before it
            // ends with no space.
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
                const std::string_view before = std::string_view(text).substr(0, at);
                // Before a colon, a no-break space of either width.
                const bool spaced = before.ends_with(kNarrowNbsp) || (mark == ':' && before.ends_with(kNbsp));
                EXPECT_TRUE(spaced) << "no no-break space before « " << mark << " » in: " << text;
            }
        }
        // Looks for two plain spaces in a row, as would appear if two joined pieces each brought
        // their own.
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
        EXPECT_EQ(text.find("«"), std::string::npos) << text; // none yet: inside, U+202F
    }
}

TEST(SceneTexts, TheScenePictureIsNamedAndItsCaptionIsTheOneItShows)
{
    EXPECT_EQ(kScenePictureName, "Schéma\u00a0: cinq neurones présynaptiques reliés à un motoneurone");
    EXPECT_EQ(kSceneCaption, "Dans ce modèle, les 5 neurones ont la même force ...");
}

// One scene and the summary expected for it. Entry 0 of states is neuron 1, and run is the text
// that closes the summary.
struct SummaryCase {
    const char *name;
    std::array<int, kNeuronCount> states;
    bool atSoma;
    const char *run;
    const char *summary;
};

// GoogleTest also builds the test's name from this output through PrintToStringParamName, so the
// names must be distinct and made of letters, digits and underscores.
void PrintTo(const SummaryCase &c, std::ostream *os) { *os << c.name; }

class SceneSummary : public testing::TestWithParam<SummaryCase> { };

TEST_P(SceneSummary, SaysTheNeuronsTheElectrodeAndTheRunsPart)
{
    const SummaryCase c = GetParam();
    EXPECT_EQ(sceneSummary(c.states, c.atSoma, c.run), c.summary);
}

// The wording follows the number of neurons in each state. None gives "Aucun neurone", one gives
// the singular, and more give a plural list with "et" before the last: {1, 2, 1, 1, 2} reads as 1,
// 3 et 4 excitatory and 2 et 5 inhibitory. The run's part comes last and gets no full stop.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneSummary,
    testing::Values(
        SummaryCase{"none", {0, 0, 0, 0, 0}, true, "Aucune simulation lancée",
            "Aucun neurone excitateur. Aucun neurone inhibiteur. Électrode sur le corps cellulaire "
            "du motoneurone. Aucune simulation lancée"},
        SummaryCase{"one_of_each", {1, 0, 2, 0, 0}, true, "Aucune simulation lancée",
            "Neurone excitateur\u00a0: 1. Neurone inhibiteur\u00a0: 3. Électrode sur le corps cellulaire du "
            "motoneurone. Aucune simulation lancée"},
        SummaryCase{"lists", {1, 2, 1, 1, 2}, false, "Simulation en cours",
            "Neurones excitateurs\u00a0: 1, 3 et 4. Neurones inhibiteurs\u00a0: 2 et 5. Électrode sur "
            "l’axone "
            "du motoneurone. Simulation en cours"}),
    testing::PrintToStringParamName());

// The state and the hint are joined by a full stop and a space. A hint equal to the state is
// dropped, and an empty hint adds nothing, not even the full stop.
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
    // Each search starts where the previous part ended, so the parts must appear in this order and
    // a repeated text cannot be matched twice at the same place. What lies between two parts is
    // left free, such as the punctuation that joins them.
    std::size_t at = 0;
    for (std::string_view part : {about::kWindowTitle, about::kLabel1.text, about::kLabel2.text,
             about::kStaticText1.text, about::kStaticText2.text, about::kBitBtn1Caption}) {
        const std::size_t found = said.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " in " << said;
        at = found + part.size();
    }
    // The button's caption must be the very end of the sentence, with nothing after it.
    EXPECT_EQ(at, said.size());
}

TEST(VoiceTexts, TheVoicesOwnSentencesKeepFrenchTypography)
{
    // A no-break space before a colon, as the scene's sentences have, and no plain one.
    EXPECT_NE(kVoiceUnavailableSentence.find("\u00a0:"), std::string_view::npos);
    // The second search uses a plain space. A sentence with one correct colon and one wrong colon
    // passes the first check and fails here.
    EXPECT_EQ(kVoiceUnavailableSentence.find(" :"), std::string_view::npos);
}

} // namespace
} // namespace sim
