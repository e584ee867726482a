// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scopetraces.h"
#include "tracetexts.h"

#include <gtest/gtest.h>

#include <string>

namespace sim {
namespace {

// "+20 mV" is 20, "-100 mV" -100, "0" 0.
int labelled(std::string_view label) { return std::stoi(std::string(label)); }

// Ties three things together for each line of the graticule: the conversion from its row, its
// stored value and its printed label. The label is read by std::stoi, which accepts a leading sign
// and stops at the unit.
TEST(ScopeTraces, RowsReadAsTheGraticuleLabelsThemAndRestIsMinus70)
{
    for (const GraticuleLine &line : kGraticule) {
        EXPECT_DOUBLE_EQ(rowMillivolts(line.row), line.millivolts) << line.label;
        EXPECT_EQ(labelled(line.label), line.millivolts) << line.label;
    }
    EXPECT_DOUBLE_EQ(rowMillivolts(kRestingRow), kRestingMillivolts);
    // Higher on the screen is always more positive, beyond the outer lines too.
    for (double row = 0; row < kScopeHeight; row += 0.5)
        EXPECT_GT(rowMillivolts(row), rowMillivolts(row + 0.5)) << row;
}

// What a screen's trace reaches, in millivolts. The fields are given in the order rest, highest,
// lowest, threshold, and a threshold of 0 means that the picture has none.
struct Landmarks {
    ScopePicture picture;
    TraceLandmarks millivolts;
};

void PrintTo(const Landmarks &l, std::ostream *os) { *os << name(l.picture); }

class ScreenLandmarks : public testing::TestWithParam<Landmarks> { };

// As the screens are drawn, read off their graticule.
TEST_P(ScreenLandmarks, AreWhatTheTraceReachesOnTheGraticule)
{
    const auto [picture, expected] = GetParam();
    const TraceLandmarks got = traceLandmarks(picture);
    EXPECT_EQ(got.rest, expected.rest);
    EXPECT_EQ(got.highest, expected.highest);
    EXPECT_EQ(got.lowest, expected.lowest);
    EXPECT_EQ(got.threshold, expected.threshold);
}

// Whatever the picture, its words say the values it reaches.
TEST_P(ScreenLandmarks, AreInTheScreensWords)
{
    const auto [picture, m] = GetParam();
    // The same values must be found in the words for both electrode positions, even where the rest
    // of the sentence differs.
    for (bool atSoma : {true, false}) {
        const std::string words = traceText(picture, atSoma);
        for (int mv : {m.rest, m.highest, m.lowest, m.threshold}) {
            // Skips the 0 that marks a missing threshold, which the words are not required to
            // mention. Other values are looked up as spoken: -56 as "moins 56".
            if (mv != 0) {
                EXPECT_NE(words.find(spokenNumber(mv)), std::string::npos) << mv << " in " << words;
            }
        }
    }
}

// A trace that does not leave rest on one side repeats the resting value there: Osci1 rises to -56
// and its lowest is -70. Osci3 and OsciPA share the same extremes, and the threshold of -36 is
// what separates them.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLandmarks,
    testing::Values(Landmarks{ScopePicture::Osci0, {-70, -70, -70, 0}},
        Landmarks{ScopePicture::Osci_1, {-70, -70, -73, 0}},
        Landmarks{ScopePicture::Osci_2, {-70, -70, -74, 0}},
        Landmarks{ScopePicture::Osci_3, {-70, -70, -78, 0}},
        Landmarks{ScopePicture::Osci1, {-70, -56, -70, 0}},
        Landmarks{ScopePicture::Osci2, {-70, -42, -70, 0}},
        Landmarks{ScopePicture::Osci3, {-70, 32, -77, -36}},
        Landmarks{ScopePicture::OsciPA, {-70, 32, -77, 0}}),
    testing::PrintToStringParamName());

// Zero takes no sign word, while a positive number does, unlike in ordinary writing.
TEST(ScopeTraces, NumbersAreSaidWithTheirSignInWords)
{
    EXPECT_EQ(spokenNumber(-70), "moins 70");
    EXPECT_EQ(spokenNumber(32), "plus 32");
    EXPECT_EQ(spokenNumber(0), "0");
}

} // namespace
} // namespace sim
