// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"
#include "scenemodel.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using sim::Canvas;
using sim::SceneModel;
namespace colors = sim::colors;

namespace {

// Checks what the scene model computes and draws, using a fake window whose log and canvas can be
// read back. The path table is compared with points worked out by hand, and the drawings with
// canvases, pixels and damage rectangles built in the tests. SetUp activates the scene, then
// empties the log, copies the canvas and takes the pending damage, in that order. A fixture test
// therefore starts from the drawn wire, and sees only the log entries and damage that its own
// presses cause.
class SceneModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        scene.FormActivate();
        window.log.clear();
        // The copy is the reference for later comparisons, so it has to be made before a test
        // presses anything.
        afterInit = window.canvas;
        window.canvas.takeDamage();
    }

    // The scene as the initialisation leaves it, drawn by hand.
    static Canvas withWire(sim::Point tip)
    {
        // The fresh canvas is built at the scene's own size, and the wire runs from the given tip
        // to the jack at (300, 248).
        Canvas canvas(sim::kSceneWidth, sim::kSceneHeight);
        canvas.Pen.Color = colors::red;
        canvas.MoveTo(tip.x, tip.y);
        canvas.LineTo(300, 248);
        return canvas;
    }

    // Members are built in declaration order, so the window must stand above the scene that is
    // constructed from it.
    FakeWindow window;
    SceneModel scene{window};
    // A 1 by 1 canvas only holds the place until SetUp copies the real one over it.
    Canvas afterInit{1, 1};
};

} // namespace

TEST(PathTableTest, holdsTheAxonsFromTheirStartToTheirSynapse)
{
    FakeWindow window;
    SceneModel scene(window);
    scene.CreatePAPath();

    using Row = std::array<std::pair<int, int>, 11>;
    // Point i of a path is (i * end + (10 - i) * start) / 10, cut to an integer. For point 1 of
    // path 0, x is (406 + 9 * 294) / 10 = 305 and y is (163 + 9 * 164) / 10 = 163, which is why y
    // drops at the very first step.
    const Row path0 = {{{294, 164}, {305, 163}, {316, 163}, {327, 163}, {338, 163}, {350, 163}, {361, 163},
        {372, 163}, {383, 163}, {394, 163}, {406, 163}}};
    const Row path1 = {{{117, 60}, {132, 68}, {147, 76}, {162, 84}, {177, 92}, {192, 100}, {207, 108},
        {222, 116}, {237, 124}, {252, 132}, {267, 141}}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(std::make_pair(scene.PathX(0, i), scene.PathY(0, i)), path0[i]) << "point " << i;
        EXPECT_EQ(std::make_pair(scene.PathX(1, i), scene.PathY(1, i)), path1[i]) << "point " << i;
    }

    // Each row gives the start x and y, then the end x and y, of one path; these are its points 0
    // and 10, where the division leaves no remainder.
    const std::array<std::array<int, 4>, 6> ends = {{
        {294, 164, 406, 163},
        {117, 60, 267, 141},
        {123, 116, 250, 157},
        {126, 169, 247, 168},
        {126, 214, 255, 179},
        {139, 261, 266, 180},
    }};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(scene.PathX(p, 0), ends[p][0]) << "path " << p;
        EXPECT_EQ(scene.PathY(p, 0), ends[p][1]) << "path " << p;
        EXPECT_EQ(scene.PathX(p, 10), ends[p][2]) << "path " << p;
        EXPECT_EQ(scene.PathY(p, 10), ends[p][3]) << "path " << p;
    }
    // Points 1 to 9 of path 3 (a falling line) by the same rule.
    EXPECT_EQ(scene.PathX(3, 5), (5 * 247 + 5 * 126) / 10);
    // This is 1681 / 10, cut to 168, so the line already has its end height one point early.
    EXPECT_EQ(scene.PathY(3, 9), (9 * 168 + 1 * 169) / 10);
}

TEST_F(SceneModelTest, initialisationEmptiesTheScopeAndDrawsOneWireFromTheSomaTip)
{
    FakeWindow fresh;
    SceneModel model(fresh);
    model.FormActivate();
    EXPECT_EQ(fresh.journal(), "0: scope Oscivide");

    EXPECT_EQ(model.WireY(), 224);
    EXPECT_EQ(model.JackX(), 300);
    EXPECT_EQ(model.JackY(), 248);
    EXPECT_TRUE(model.ElectrodeAtSoma());
    // The two tips share the wire's height and differ only in x, 279 against 333.
    EXPECT_EQ(model.somaTip(), (sim::Point{279, 224}));
    EXPECT_EQ(model.axonTip(), (sim::Point{333, 224}));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(model.NeuronState(n), SceneModel::Inactive);
    EXPECT_EQ(model.StateColor(0), colors::white);
    EXPECT_EQ(model.StateColor(1), colors::lime);
    EXPECT_EQ(model.StateColor(2), colors::purple);

    // Only the wire is drawn: no state disc yet, though every neuron is inactive.
    EXPECT_EQ(fresh.canvas, withWire({279, 224}));
    EXPECT_EQ(fresh.canvas.Pen.Color, colors::red);
    EXPECT_EQ(fresh.canvas.Pen.Mode, sim::PenMode::pmCopy);
}

class NeuronPressTest : public SceneModelTest, public testing::WithParamInterface<std::tuple<int, int>> { };

TEST_P(NeuronPressTest, cyclesTheStateAndDrawsItsDiscBesideTheNeuron)
{
    const auto [neuron, presses] = GetParam();
    for (int i = 0; i < presses; ++i)
        scene.ShapeMouseDown(neuron);

    // The third press brings the neuron back to state 0, and the fourth gives state 1 again. After
    // three presses a disc is still expected, filled with white.
    const int state = presses % 3;
    EXPECT_EQ(scene.NeuronState(neuron), state);
    for (int other = 1; other <= 5; ++other) {
        if (other != neuron) {
            EXPECT_EQ(scene.NeuronState(other), SceneModel::Inactive);
        }
    }

    // The disc sits 40 pixels left of the hotspot, 16 across, with no margin
    // correction; its fill is the state colour, its outline the red pen.
    const sim::Rect hotspot = sim::kSceneGeometry.neurons[neuron - 1];
    const sim::Rect disc{hotspot.left - 40, hotspot.top, 16, 16};
    constexpr sim::Rgb fills[] = {colors::white, colors::lime, colors::purple};
    EXPECT_EQ(window.canvas.pixelColor(disc.left + 8, disc.top + 8), fills[state]);
    EXPECT_EQ(window.canvas.pixelColor(disc.left, disc.top + 8), colors::red);
    EXPECT_EQ(window.canvas.pixelColor(disc.left + 8, disc.top), colors::red);
    // The right and bottom edges are exclusive: for neuron 1 the disc spans x = 48 to 63, so
    // column 63 carries the outline and column 64 must still be white.
    EXPECT_EQ(window.canvas.pixelColor(disc.right() - 1, disc.top + 8), colors::red);
    EXPECT_EQ(window.canvas.pixelColor(disc.right(), disc.top + 8), colors::white);
    EXPECT_EQ(window.canvas.pixelColor(disc.left + 8, disc.bottom()), colors::white);

    // Nothing else changed, and the oscilloscope was not touched.
    for (int y = 0; y < window.canvas.height(); ++y) {
        for (int x = 0; x < window.canvas.width(); ++x) {
            if (!disc.contains({x, y})) {
                // ASSERT ends the test at the first differing pixel, where EXPECT would report
                // each one.
                ASSERT_EQ(window.canvas.pixel(x, y), afterInit.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(window.journal(), "");
}

// Range leaves out its upper bound, so this gives neurons 1 to 5 with 1 to 4 presses each, 20
// cases.
INSTANTIATE_TEST_SUITE_P(
    EveryNeuron, NeuronPressTest, testing::Combine(testing::Range(1, 6), testing::Values(1, 2, 3, 4)));

TEST_F(SceneModelTest, discsSitLeftOfEachNeuron)
{
    const std::array<sim::Rect, 5> discs = {{
        {48, 40, 16, 16},
        {48, 96, 16, 16},
        {48, 152, 16, 16},
        {56, 208, 16, 16},
        {72, 264, 16, 16},
    }};
    for (int n = 1; n <= 5; ++n) {
        scene.ShapeMouseDown(n);
        // Taking the damage inside the loop keeps the discs apart: the rectangle must match this
        // neuron's disc alone, not a union with the earlier ones.
        const sim::Rect damage = window.canvas.takeDamage();
        EXPECT_EQ(damage, discs[n - 1]) << "neuron " << n;
    }
}

TEST_F(SceneModelTest, movingTheElectrodeRedrawsOneWireAndLeavesNoTrace)
{
    scene.ElectMouseDown();
    EXPECT_FALSE(scene.ElectrodeAtSoma());
    EXPECT_EQ(window.canvas, withWire({333, 224}));
    EXPECT_EQ(window.canvas.Pen.Color, colors::red);

    scene.ElectMouseDown();
    EXPECT_TRUE(scene.ElectrodeAtSoma());
    // A single pixel left over from the wire to the axon would make this comparison fail.
    EXPECT_EQ(window.canvas, afterInit);
    EXPECT_EQ(window.journal(), "");
}
