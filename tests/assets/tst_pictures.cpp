// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"
#include "drawing.h"
#include "fakewindow.h"
#include "glyphs.h"
#include "musclepictures.h"
#include "packedpicture.h"
#include "scenemodel.h"
#include "scenepicture.h"
#include "scopescreens.h"
#include "scopetraces.h"
#include "tracetexts.h"

#include <QSet>
#include <QTest>

#include <set>
#include <utility>

// Checks the program's pictures pixel by pixel: the scene, the oscilloscope screens, the two
// muscles and the button glyphs. The scene is fetched once before the first test and shared, read
// but not changed, by the tests that probe it; the other tests fetch the image they need. Expected
// positions come from fixed coordinates, from the scene model's paths or from the values the
// screens are told in, so a picture and the code that relies on it are held together. Functions
// ending in _data supply the rows for the test of the same name. The last tests compare the
// carried pictures with freshly drawn ones and exercise the run packing, including runs of the
// wrong length.
Q_DECLARE_METATYPE(sim::ScopePicture)
Q_DECLARE_METATYPE(sim::MusclePicture)
Q_DECLARE_METATYPE(assets::Glyph)

namespace {

namespace colors = sim::colors;
using Pixel = std::pair<int, int>;

// The scene's canvas gives back palette indices, not colours, so the named colours are turned into
// indices once here and compared as such.
const sim::PaletteIndex kRed = sim::nearestPaletteIndex(colors::red);
const sim::PaletteIndex kGrey = sim::nearestPaletteIndex(colors::grey);
const sim::PaletteIndex kSilver = sim::nearestPaletteIndex(colors::silver);

// Silver is left out on purpose of the test: a silver pixel does not count as part of an axon.
bool isInk(sim::PaletteIndex i) { return i == sim::kBlackIndex || i == kGrey; }

// The pixels a one-pixel line covers, from a to b inclusive, by the canvas's own rule.
std::vector<Pixel> linePixels(sim::Point a, sim::Point b)
{
    // The line is drawn on a scratch canvas of the scene's size, so the pixels found on it are
    // valid scene coordinates as they stand.
    sim::Canvas blank(sim::kSceneWidth, sim::kSceneHeight);
    blank.Pen.Color = colors::black;
    blank.MoveTo(a.x, a.y);
    blank.LineTo(b.x, b.y);
    // Setting the end point by hand makes b part of the result whether or not LineTo draws its
    // last pixel.
    blank.setPixel(b.x, b.y, sim::kBlackIndex);
    std::vector<Pixel> pixels;
    // Pixels are gathered row by row, not in order from a to b. The callers test each pixel by
    // itself, so they do not depend on the order.
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            if (blank.pixel(x, y) == sim::kBlackIndex)
                pixels.push_back({x, y});
    return pixels;
}

// The model's paths, as a run moves its dots along them.
class Paths {
public:
    // The paths are created here so that point() has coordinates to read as soon as a Paths
    // exists.
    Paths() { scene.CreatePAPath(); }
    sim::Point point(int path, int i) const { return {scene.PathX(path, i), scene.PathY(path, i)}; }

private:
    // The window must stay declared before the scene: members are built in order of declaration,
    // and the scene is constructed on a reference to the window.
    FakeWindow window;
    sim::SceneModel scene{window};
};

// White pixels of a screen that the empty screen does not have: the trace.
std::set<Pixel> tracePixels(const QImage &screen)
{
    // The Oscivide screen serves as the background to subtract. A pixel belongs to the trace if
    // its index is 1 here and 0 there, so a place that is white in both is missing from the set,
    // and Oscivide itself gives an empty set.
    const QImage empty = assets::scopeScreen(sim::ScopePicture::Oscivide);
    std::set<Pixel> trace;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixelIndex(x, y) == 1 && empty.pixelIndex(x, y) == 0)
                trace.insert({x, y});
    return trace;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, on one object, which is why the
// scene fetched in initTestCase is still there for the later tests.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { scene = assets::scenePicture(); }

    void sceneUsesOnlyItsFiveColours();
    void axonsCarryTheDotsOfTheirPath_data();
    void axonsCarryTheDotsOfTheirPath();
    void motoneuronAxonRunsToTheBarAtTheMuscle();
    void redElectrodesStandWhereTheWiresStart();
    void wiresAndStateDiscsLieOnWhite();
    void cellBodiesFillTheirSpansAndTheCaptionStaysInItsBox();

    void screensShareTheGraticule_data();
    void screensShareTheGraticule();
    void tracesHaveTheirShape_data();
    void tracesHaveTheirShape();
    void eachScreensWordsSayTheValuesItsPictureShows_data();
    void eachScreensWordsSayTheValuesItsPictureShows();

    void musclesHaveTheirBellyAndTendons_data();
    void musclesHaveTheirBellyAndTendons();
    void glyphsHaveTheirSizeAndTransparentCorner_data();
    void glyphsHaveTheirSizeAndTransparentCorner();

    void carriedPicturesAreTheDrawnOnes();
    void packingRoundTrips_data();
    void packingRoundTrips();
    void runsThatDoNotFillThePictureGiveNoPicture();

private:
    // A canvas needs a size, so this one pixel stands in until initTestCase assigns the real
    // scene.
    sim::Canvas scene{1, 1};
};

void PicturesTest::sceneUsesOnlyItsFiveColours()
{
    QCOMPARE(scene.width(), 411);
    QCOMPARE(scene.height(), 336);
    QSet<int> used;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            used.insert(scene.pixel(x, y));
    // Passing a set to contains asks whether the whole of it is included, so one foreign index
    // among the pixels is enough to fail.
    const QSet<int> allowed = {sim::kWhiteIndex, sim::kBlackIndex, kGrey, kSilver, kRed};
    QVERIFY2(allowed.contains(used), "a colour outside white, grey, silver, black and red");
    // The subset check alone would also pass for a blank white picture; grey and silver must
    // really occur.
    QVERIFY(used.contains(kGrey) && used.contains(kSilver));
}

void PicturesTest::axonsCarryTheDotsOfTheirPath_data()
{
    QTest::addColumn<int>("path");
    // Paths 1 to 5 are the input axons. Path 0 belongs to the motoneuron and is checked in its own
    // test.
    for (int p = 1; p <= 5; ++p)
        QTest::addRow("path %d", p) << p;
}

void PicturesTest::axonsCarryTheDotsOfTheirPath()
{
    QFETCH(int, path);
    const Paths paths;
    // Points 0 to 9 may lie up to two pixels off the ink in either direction, a window of 25
    // pixels. Point 10 is the synaptic ending and is covered by the line checks below.
    for (int i = 0; i <= 9; ++i) {
        const sim::Point p = paths.point(path, i);
        bool nearInk = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                nearInk = nearInk || isInk(scene.pixel(p.x + dx, p.y + dy));
        QVERIFY2(nearInk, qPrintable(QStringLiteral("point %1 off its axon").arg(i)));
    }
    // The axon's core is a black line from point 0 to point 10.
    for (const auto &[x, y] : linePixels(paths.point(path, 0), paths.point(path, 10)))
        QVERIFY2(scene.pixel(x, y) == sim::kBlackIndex, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    // Its synaptic ending touches the motoneuron: no white between it and the cell.
    const sim::Point end = paths.point(path, 10);
    // This is the pixel that the motoneuron test requires to be black. The walk from the ending to
    // it accepts every colour but white, so the ending, the grey body and the nucleus all pass,
    // and a single white pixel is a gap.
    const sim::Point nucleus{269, 161};
    for (const auto &[x, y] : linePixels(end, nucleus))
        QVERIFY2(scene.pixel(x, y) != sim::kWhiteIndex,
            qPrintable(QStringLiteral("gap at (%1,%2)").arg(x).arg(y)));
}

void PicturesTest::motoneuronAxonRunsToTheBarAtTheMuscle()
{
    const Paths paths;
    // Column 294 is the first one past the motoneuron's span, which ends at 293, and 404 is the
    // last before the bar. The axon is three rows thick: black in the middle at row 164, with
    // black or grey at 163 and 165.
    for (int x = 294; x <= 404; ++x) {
        if (x == 333 || x == 334)
            continue; // where the axon electrode pierces it
        QCOMPARE(scene.pixel(x, 164), sim::kBlackIndex);
        QVERIFY(isInk(scene.pixel(x, 163)));
        QVERIFY(isInk(scene.pixel(x, 165)));
    }
    // White at rows 162 and 166 shows that the axon is no thicker than three rows. The check
    // starts at 300, which leaves the six columns next to the cell body, 294 to 299, free to
    // differ.
    for (int x = 300; x <= 404; ++x) {
        if (x == 333 || x == 334)
            continue;
        QCOMPARE(scene.pixel(x, 162), sim::kWhiteIndex);
        QCOMPARE(scene.pixel(x, 166), sim::kWhiteIndex);
    }
    // The bar takes up where the axon stops: three columns by twelve rows of solid black.
    for (int y = 158; y <= 169; ++y)
        for (int x = 405; x <= 407; ++x)
            QCOMPARE(scene.pixel(x, y), sim::kBlackIndex);
    // The dots that run along path 0 must stay on the three rows of the axon and not land on
    // white.
    for (int i = 0; i <= 9; ++i) {
        const sim::Point p = paths.point(0, i);
        QVERIFY(p.y >= 163 && p.y <= 165);
        QVERIFY(scene.pixel(p.x, p.y) != sim::kWhiteIndex);
    }
    // The cell body's nucleus.
    QCOMPARE(scene.pixel(269, 161), sim::kBlackIndex);
}

void PicturesTest::redElectrodesStandWhereTheWiresStart()
{
    // Both corners belong to the block. The first one, 277 to 278 by 175 to 216, is thus 2 pixels
    // wide and 42 high.
    struct Block {
        int x0, y0, x1, y1;
    };
    const Block red[] = {
        {277, 175, 278, 216}, {333, 164, 334, 216}, // the electrode at its two places
        {277, 217, 277, 223}, {274, 220, 280, 220}, // soma disc: its middle column and row
        {333, 217, 333, 223}, {330, 220, 336, 220}, // axon disc
        {370, 169, 389, 170}, {379, 169, 380, 325}, // the reference T
    };
    for (const Block &b : red)
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                QVERIFY2(scene.pixel(x, y) == kRed, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    // Seven pixels across and no more.
    for (const int y : {220}) {
        // The discs' middle rows run from 274 to 280 and from 330 to 336, so these are the
        // neighbours on either side, which must have another colour.
        QVERIFY(scene.pixel(273, y) != kRed && scene.pixel(281, y) != kRed);
        QVERIFY(scene.pixel(329, y) != kRed && scene.pixel(337, y) != kRed);
    }
    // Row 224 is the first below both discs, whose middle columns end at 223. Above them the
    // electrode itself is red, so there is no matching check at the top.
    QVERIFY(scene.pixel(277, 224) != kRed && scene.pixel(333, 224) != kRed);
}

void PicturesTest::wiresAndStateDiscsLieOnWhite()
{
    // The picture must be white along both wire lines, from just under each disc to their common
    // point at 300, 248.
    for (const sim::Point tip : {sim::Point{279, 224}, sim::Point{333, 224}})
        for (const auto &[x, y] : linePixels(tip, {300, 248}))
            QVERIFY2(
                scene.pixel(x, y) == sim::kWhiteIndex, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    // The square checked is 16 by 16 and starts 40 pixels left of the hotspot. For a left edge of
    // 100 it would cover columns 60 to 75.
    for (const sim::Rect &hotspot : sim::kSceneGeometry.neurons)
        for (int y = hotspot.top; y < hotspot.top + 16; ++y)
            for (int x = hotspot.left - 40; x < hotspot.left - 24; ++x)
                QCOMPARE(scene.pixel(x, y), sim::kWhiteIndex);
}

void PicturesTest::cellBodiesFillTheirSpansAndTheCaptionStaysInItsBox()
{
    struct Span {
        int x0, y0, x1, y1;
    };
    const Span bodies[] = {
        {85, 34, 115, 61},
        {85, 95, 117, 126},
        {90, 152, 121, 184},
        {91, 204, 124, 234},
        {110, 262, 138, 290},
        {253, 145, 293, 178},
    };
    // For the first body, 85 to 115 by 34 to 61, the centre is 100, 47 by whole-number division.
    // Grey is expected at 88, 47 and 112, 47 and at 100, 37 and 100, 58; white at 100, 22 and 100,
    // 73.
    for (const Span &s : bodies) {
        const int cx = (s.x0 + s.x1) / 2;
        const int cy = (s.y0 + s.y1) / 2;
        // Grey just inside each end of the span, white a dozen pixels beyond it.
        for (const Pixel &p :
            {Pixel{s.x0 + 3, cy}, Pixel{s.x1 - 3, cy}, Pixel{cx, s.y0 + 3}, Pixel{cx, s.y1 - 3}})
            QVERIFY2(scene.pixel(p.first, p.second) == kGrey,
                qPrintable(QStringLiteral("(%1,%2)").arg(p.first).arg(p.second)));
        QCOMPARE(scene.pixel(cx, s.y0 - 12), sim::kWhiteIndex);
        QCOMPARE(scene.pixel(cx, s.y1 + 12), sim::kWhiteIndex);
    }

    int captionPixels = 0;
    // The region searched is larger than the caption's box, so that lettering which spills over is
    // found and reported, not overlooked.
    for (int y = 0; y < 60; ++y)
        for (int x = 200; x < scene.width(); ++x) {
            const sim::PaletteIndex i = scene.pixel(x, y);
            if (i == sim::kWhiteIndex)
                continue;
            QVERIFY2(x >= 217 && x <= 372 && y >= 17 && y <= 42,
                qPrintable(QStringLiteral("ink outside the caption at (%1,%2)").arg(x).arg(y)));
            QVERIFY(i == kGrey || i == kSilver);
            ++captionPixels;
        }
    // Without a least amount of ink, a caption missing altogether would pass the loop above.
    QVERIFY(captionPixels > 300);
}

void PicturesTest::screensShareTheGraticule_data()
{
    QTest::addColumn<sim::ScopePicture>("picture");
    for (sim::ScopePicture p : sim::kScopePictures)
        QTest::newRow(sim::name(p).data()) << p;
}

void PicturesTest::screensShareTheGraticule()
{
    QFETCH(sim::ScopePicture, picture);
    const QImage screen = assets::scopeScreen(picture);
    QCOMPARE(screen.size(), QSize(240, 148));
    // The table's order matters beyond this test: tracePixels takes index 1 to be white.
    QCOMPARE(screen.colorCount(), 2);
    QCOMPARE(screen.color(0), qRgb(0, 0, 0));
    QCOMPARE(screen.color(1), qRgb(255, 255, 255));
    // These are the seven graticule rows. Dots sit at columns divisible by 4, so 48 to 76 holds
    // eight of them and 184 to 239 holds fourteen, the last at 236.
    for (const int row : {20, 41, 61, 80, 101, 121, 140}) {
        // Clear of the labels on the left and of any trace on the right.
        for (int x = 48; x <= 76; ++x)
            QCOMPARE(screen.pixelIndex(x, row), x % 4 == 0 ? 1 : 0);
        for (int x = 184; x < 240; ++x)
            QCOMPARE(screen.pixelIndex(x, row), x % 4 == 0 && x <= 236 ? 1 : 0);
        // The label is looked for four rows either side of its line. The resting row 112 falls
        // between the bands 97 to 105 and 117 to 125, so a trace at rest cannot be counted as
        // label ink.
        int labelInk = 0;
        for (int y = row - 4; y <= row + 4; ++y)
            for (int x = 3; x <= 41; ++x)
                labelInk += screen.pixelIndex(x, y);
        QVERIFY2(labelInk >= 8, "no label on a graticule line");
        for (int x = 0; x < 3; ++x)
            QCOMPARE(screen.pixelIndex(x, row), 0);
    }
}

void PicturesTest::tracesHaveTheirShape_data()
{
    QTest::addColumn<sim::ScopePicture>("picture");
    QTest::addColumn<int>("peakRow"); // highest point (smallest row); 112 if none
    QTest::addColumn<int>("peakX0");
    QTest::addColumn<int>("peakX1");
    QTest::addColumn<int>("troughRow"); // lowest point (largest row); 112 if none
    QTest::addColumn<int>("troughX0");
    QTest::addColumn<int>("troughX1");
    QTest::addColumn<int>("restFrom"); // flat at row 112 from here to the edge

    // Rows count downwards, so a peak has a smaller number than 112 and a trough a larger one.
    // Where a row is 112 its two x columns are not used and stay 0. Osci0 has rest from column 20,
    // where the trace begins, so it must be flat throughout.
    QTest::newRow("Osci0") << sim::ScopePicture::Osci0 << 112 << 0 << 0 << 112 << 0 << 0 << 20;
    QTest::newRow("Osci_1") << sim::ScopePicture::Osci_1 << 112 << 0 << 0 << 115 << 100 << 108 << 132;
    QTest::newRow("Osci_2") << sim::ScopePicture::Osci_2 << 112 << 0 << 0 << 116 << 100 << 104 << 172;
    QTest::newRow("Osci_3") << sim::ScopePicture::Osci_3 << 112 << 0 << 0 << 119 << 100 << 100 << 172;
    QTest::newRow("Osci1") << sim::ScopePicture::Osci1 << 97 << 100 << 100 << 112 << 0 << 0 << 172;
    QTest::newRow("Osci2") << sim::ScopePicture::Osci2 << 82 << 104 << 104 << 112 << 0 << 0 << 180;
    QTest::newRow("Osci3") << sim::ScopePicture::Osci3 << 7 << 107 << 107 << 118 << 117 << 121 << 150;
    QTest::newRow("OsciPA") << sim::ScopePicture::OsciPA << 7 << 105 << 105 << 118 << 116 << 116 << 136;
}

// The trace is first shown to be one connected piece, then to be flat at both ends, and last to
// have its extremes where the row says.
void PicturesTest::tracesHaveTheirShape()
{
    QFETCH(sim::ScopePicture, picture);
    QFETCH(int, peakRow);
    QFETCH(int, peakX0);
    QFETCH(int, peakX1);
    QFETCH(int, troughRow);
    QFETCH(int, troughX0);
    QFETCH(int, troughX1);
    QFETCH(int, restFrom);

    const QImage screen = assets::scopeScreen(picture);
    const std::set<Pixel> trace = tracePixels(screen);

    // One piece, from x 20 to the right edge, a pixel in every column. A
    // graticule dot the trace runs over is white in both screens; the dots lie
    // too far apart to join each other, so they may bridge the trace but not
    // carry the search away from it.
    std::set<Pixel> walkable = trace;
    // Dots are 4 columns apart and the rows at least 19, so two dots are never neighbours, even
    // diagonally.
    for (const int row : {20, 41, 61, 80, 101, 121, 140})
        for (int x = 20; x < 240; x += 4)
            walkable.insert({x, row});
    // A flood fill from the left end of the resting line, with the vector used as a stack. Steps
    // go to all eight neighbours, so a steep or diagonal stretch still counts as joined.
    std::set<Pixel> reached;
    std::vector<Pixel> pending = {{20, 112}};
    QVERIFY(trace.contains(pending.front()));
    while (!pending.empty()) {
        const Pixel p = pending.back();
        pending.pop_back();
        // A pixel can be pushed by several neighbours before it is taken up. Expanding it on the
        // first visit alone is what makes the loop end.
        if (!reached.insert(p).second)
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Pixel q{p.first + dx, p.second + dy};
                if (walkable.contains(q) && !reached.contains(q))
                    pending.push_back(q);
            }
    }
    for (const Pixel &p : trace)
        QVERIFY2(reached.contains(p),
            qPrintable(QStringLiteral("stray trace pixel (%1,%2)").arg(p.first).arg(p.second)));
    // Columns are counted from the pixels reached, not from the trace, because in a column where
    // the trace crosses a graticule dot the dot may be its only pixel.
    QSet<int> columns;
    for (const Pixel &p : reached)
        columns.insert(p.first);
    for (int x = 0; x < 240; ++x)
        QCOMPARE(columns.contains(x), x >= 20);

    // At rest before the inputs arrive and after the potential has died away.
    for (const Pixel &p : trace) {
        if (p.first <= 80 || p.first >= restFrom)
            QVERIFY2(p.second == 112,
                qPrintable(QStringLiteral("off rest at (%1,%2)").arg(p.first).arg(p.second)));
    }

    // Starting both at the resting row makes a flat trace give 112 twice, which is how the table
    // writes no peak and no trough.
    int top = 112, bottom = 112;
    for (const Pixel &p : trace) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    QVERIFY2(std::abs(top - peakRow) <= 2, qPrintable(QStringLiteral("peak at row %1").arg(top)));
    QVERIFY2(std::abs(bottom - troughRow) <= 2, qPrintable(QStringLiteral("trough at row %1").arg(bottom)));
    // An extreme can be a plateau several pixels wide, so its middle is compared. The callers pass
    // a row that is in the trace: the expected extremes lie at least 3 rows from rest and the
    // tolerance is 2, so n is not zero.
    auto meanX = [&](int row) {
        double sum = 0;
        int n = 0;
        for (const Pixel &p : trace)
            if (p.second == row) {
                sum += p.first;
                ++n;
            }
        return sum / n;
    };
    // The range is widened by 2 on either side: for OsciPA, expected at 105, a mean from 103 to
    // 107 passes.
    if (peakRow != 112) {
        const double x = meanX(top);
        QVERIFY2(x >= peakX0 - 2 && x <= peakX1 + 2, qPrintable(QStringLiteral("peak at x %1").arg(x)));
    }
    if (troughRow != 112) {
        const double x = meanX(bottom);
        QVERIFY2(x >= troughX0 - 2 && x <= troughX1 + 2, qPrintable(QStringLiteral("trough at x %1").arg(x)));
    }
    // One row above rest is within the tolerance of the checks above, so this small feature has to
    // be asked for by its exact pixels. It ends at 149, just before the flat stretch that starts
    // at 150.
    if (picture == sim::ScopePicture::Osci3) {
        // The late, faint overshoot of rest.
        for (int x = 142; x <= 149; ++x)
            QVERIFY(trace.contains({x, 111}) && !trace.contains({x, 112}));
        QVERIFY(trace.contains({137, 112}));
    }
}

void PicturesTest::eachScreensWordsSayTheValuesItsPictureShows_data()
{
    QTest::addColumn<sim::ScopePicture>("picture");
    // Oscivide is the empty screen and has no trace to read values from.
    for (sim::ScopePicture picture : sim::kScopePictures)
        if (picture != sim::ScopePicture::Oscivide)
            QTest::newRow(std::string(sim::name(picture)).c_str()) << picture;
}

// Read off the picture carried in the program as a student reads the screen:
// the trace's highest and lowest rows against the graticule. The words the
// screen is told in must say those values, so that a picture changed cannot
// leave its words behind.
void PicturesTest::eachScreensWordsSayTheValuesItsPictureShows()
{
    QFETCH(sim::ScopePicture, picture);
    const std::set<Pixel> trace = tracePixels(assets::scopeScreen(picture));
    // Both start outside the screen, so the first trace pixel replaces them and no resting row is
    // assumed. The check for the first resting pixel below also rules out an empty trace.
    int top = sim::kScopeHeight, bottom = -1;
    for (const Pixel &p : trace) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    QVERIFY(trace.contains({sim::kTraceFirstX, sim::kRestingRow}));
    // Rows are converted to the nearest whole millivolt, since the told values are compared as
    // whole numbers.
    auto millivolts = [](int row) { return int(std::lround(sim::rowMillivolts(row))); };
    const sim::TraceLandmarks told = sim::traceLandmarks(picture);
    QCOMPARE(told.rest, millivolts(sim::kRestingRow));
    QCOMPARE(told.highest, millivolts(top));
    QCOMPARE(told.lowest, millivolts(bottom));
    if (picture == sim::ScopePicture::Osci3) {
        // The shoulder where the summed depolarisation turns into the spike.
        bool shoulder = false;
        // The threshold row need be met in just one of these five columns, a little to the left of
        // the spike.
        for (int x = 95; x <= 99; ++x)
            shoulder = shoulder || trace.contains({x, sim::kThresholdRow});
        QVERIFY(shoulder);
        QCOMPARE(told.threshold, millivolts(sim::kThresholdRow));
    }
    // The words must hold for both electrode places. The resting value has to occur as a number; a
    // peak or trough must also be followed by a no-break space and the unit. For a flat trace both
    // extremes are the resting row and are skipped.
    for (bool atSoma : {true, false}) {
        const QString words = QString::fromStdString(sim::traceText(picture, atSoma));
        QVERIFY2(words.contains(QString::fromStdString(sim::spokenNumber(told.rest))), qPrintable(words));
        for (int row : {top, bottom})
            if (row != sim::kRestingRow)
                QVERIFY2(words.contains(QString::fromStdString(sim::spokenNumber(millivolts(row))) + u'\u00a0'
                             + QStringLiteral("millivolts")),
                    qPrintable(words));
    }
}

void PicturesTest::musclesHaveTheirBellyAndTendons_data()
{
    QTest::addColumn<sim::MusclePicture>("picture");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bellyTop");
    QTest::addColumn<int>("bellyBottom");
    QTest::addColumn<int>("bottom");
    // The numbers are rows of the picture, both ends included. Contracting shortens the belly from
    // 61 rows, 16 to 76, to 35 rows, 29 to 63, and the whole drawing from 90 rows to 52.
    QTest::newRow("relaxed") << sim::MusclePicture::MuscleRel << 1 << 16 << 76 << 90;
    QTest::newRow("contracted") << sim::MusclePicture::MuscleCont << 20 << 29 << 63 << 71;
}

void PicturesTest::musclesHaveTheirBellyAndTendons()
{
    QFETCH(sim::MusclePicture, picture);
    QFETCH(int, top);
    QFETCH(int, bellyTop);
    QFETCH(int, bellyBottom);
    QFETCH(int, bottom);
    const QImage muscle = assets::musclePicture(picture);
    QCOMPARE(muscle.size(), QSize(24, 95));
    QCOMPARE(muscle.format(), QImage::Format_Indexed8);
    QVERIFY(muscle.colorCount() <= 256);

    // Both rectangles start empty and grow by one pixel at a time into the bounding box of what
    // matches, so their edges are the outermost rows and columns.
    QRect drawn, red;
    for (int y = 0; y < 95; ++y)
        for (int x = 0; x < 24; ++x) {
            const QRgb c = muscle.pixel(x, y);
            if (c != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
            if (qRed(c) > 110 && qGreen(c) < 90 && qBlue(c) < 90)
                red |= QRect(x, y, 1, 1);
        }
    QVERIFY2(std::abs(drawn.top() - top) <= 1 && std::abs(drawn.bottom() - bottom) <= 1,
        qPrintable(QStringLiteral("drawn rows %1-%2").arg(drawn.top()).arg(drawn.bottom())));
    QVERIFY2(std::abs(red.top() - bellyTop) <= 1 && std::abs(red.bottom() - bellyBottom) <= 1,
        qPrintable(QStringLiteral("belly rows %1-%2").arg(red.top()).arg(red.bottom())));
    // The belly's sides are the same in both pictures and, unlike the rows, have no tolerance.
    QCOMPARE(red.left(), 1);
    QCOMPARE(red.right(), 21);
    // The tendons are pale, not red, above and below the belly.
    const QRgb tendon = muscle.pixel(11, (top + bellyTop) / 2);
    // The probe is halfway between the top of the drawing and the belly: row 8 when relaxed, 24
    // when contracted. White has to be excluded by name because it passes the three lower bounds.
    QVERIFY(
        qRed(tendon) > 180 && qGreen(tendon) > 160 && qBlue(tendon) > 130 && tendon != qRgb(255, 255, 255));
}

void PicturesTest::glyphsHaveTheirSizeAndTransparentCorner_data()
{
    QTest::addColumn<assets::Glyph>("which");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRgb>("transparent");
    QTest::newRow("ButSortir") << assets::Glyph::ButSortir << 32 << qRgb(128, 128, 0);
    QTest::newRow("ButHelp") << assets::Glyph::ButHelp << 32 << qRgb(128, 128, 0);
    QTest::newRow("ButEffacer") << assets::Glyph::ButEffacer << 32 << qRgb(128, 0, 128);
    QTest::newRow("ButDepart") << assets::Glyph::ButDepart << 16 << qRgb(128, 128, 0);
}

void PicturesTest::glyphsHaveTheirSizeAndTransparentCorner()
{
    QFETCH(assets::Glyph, which);
    QFETCH(int, width);
    QFETCH(QRgb, transparent);
    const QImage g = assets::glyph(which);
    QCOMPARE(g.size(), QSize(width, 16));
    QCOMPARE(g.colorCount(), 16);
    // The bottom left pixel carries the glyph's transparent colour, and the counts below measure
    // everything against it.
    QCOMPARE(g.pixel(0, 15), transparent);

    int opaque = 0;
    bool black = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The comparison adds 1 for a pixel that differs from the transparent colour, so a
            // nearly empty glyph fails the check for more than 40 of 256.
            opaque += g.pixel(x, y) != transparent;
            black = black || g.pixel(x, y) == qRgb(0, 0, 0);
        }
    QVERIFY(opaque > 40);
    if (which == assets::Glyph::ButDepart)
        QVERIFY2(!black, "the lightning glyph must have no black pixel: it would show when disabled");
    // A glyph 32 wide holds two pictures side by side. The second, from column 16, has the same
    // transparent corner and may otherwise use grey and white alone.
    if (width == 32) {
        QCOMPARE(g.pixel(16, 15), transparent);
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < 32; ++x) {
                const QRgb c = g.pixel(x, y);
                QVERIFY(c == transparent || c == qRgb(128, 128, 128) || c == qRgb(255, 255, 255));
            }
    }
}

// The program carries the pictures as packed when it was built; they must be
// exactly what the drawing code draws.
void PicturesTest::carriedPicturesAreTheDrawnOnes()
{
    QVERIFY(scene == assets::drawing::scenePicture());
    for (sim::ScopePicture picture : sim::kScopePictures) {
        const QImage carried = assets::scopeScreen(picture);
        const QImage drawn = assets::drawing::scopeScreen(picture);
        // Colour tables are compared separately because other tests here read raw indices, whose
        // meaning depends on the table's order.
        QCOMPARE(carried.colorTable(), drawn.colorTable());
        QVERIFY2(carried == drawn, sim::name(picture).data());
    }
    for (sim::MusclePicture picture : {sim::MusclePicture::MuscleRel, sim::MusclePicture::MuscleCont}) {
        QCOMPARE(assets::musclePicture(picture).colorTable(),
            assets::drawing::musclePicture(picture).colorTable());
        QVERIFY2(assets::musclePicture(picture) == assets::drawing::musclePicture(picture),
            sim::name(picture).data());
    }
    for (sim::Glyph glyph : sim::kGlyphs) {
        QCOMPARE(assets::glyph(glyph).colorTable(), assets::drawing::glyph(glyph).colorTable());
        QVERIFY(assets::glyph(glyph) == assets::drawing::glyph(glyph));
    }
}

void PicturesTest::packingRoundTrips_data()
{
    QTest::addColumn<QImage>("image");
    // The function given must return 0, 1 or 2, since the result is stored as an index into this
    // table of three colours.
    const auto indexed = [](int width, int height, auto indexAt) {
        QImage image(width, height, QImage::Format_Indexed8);
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 128)});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, uint(indexAt(x, y)));
        return image;
    };
    QTest::newRow("one pixel") << indexed(1, 1, [](int, int) { return 2; });
    // Runs stop at 256 pixels and at the end of each row; the width is odd so
    // that rows are padded in the image.
    QTest::newRow("runs longer than a byte") << indexed(601, 3, [](int, int y) { return y % 3; });
    // Neighbours in a row differ here, so no run is longer than one pixel: 35 runs for 35 pixels,
    // the least favourable case for the packing.
    QTest::newRow("every pixel changes") << indexed(7, 5, [](int x, int y) { return (x + y) % 3; });
}

void PicturesTest::packingRoundTrips()
{
    QFETCH(QImage, image);
    // A run is two bytes, its length less one and then the index. A row of 601 equal pixels splits
    // into 256, 256 and 89, with length bytes 255, 255 and 88.
    const std::vector<unsigned char> runs = assets::packRuns(image);
    const QList<QRgb> table = image.colorTable();
    const assets::PackedPicture packed{image.width(), image.height(), table, runs};
    const QImage unpacked = assets::unpackImage(packed);
    QCOMPARE(unpacked.size(), image.size());
    QCOMPARE(unpacked.colorTable(), table);
    QVERIFY(unpacked == image);
}

void PicturesTest::runsThatDoNotFillThePictureGiveNoPicture()
{
    // Index 0 is valid in this table, so the runs below can be refused for their length alone. In
    // the last one the first two bytes already fill the five pixels, which leaves the lone byte as
    // the reason.
    const QList<QRgb> table = {qRgb(0, 0, 0)};
    const std::vector<unsigned char> short_ = {3, 0}; // 4 pixels for 5
    const std::vector<unsigned char> long_ = {5, 0}; // 6 pixels for 5
    const std::vector<unsigned char> odd = {4, 0, 0}; // a run cut in half
    for (const auto *runs : {&short_, &long_, &odd}) {
        // Both unpackers report bad runs through an empty result, a null image or no indices, not
        // through a partly filled picture.
        QVERIFY(assets::unpackImage({5, 1, table, *runs}).isNull());
        QVERIFY(assets::unpackIndices({5, 1, table, *runs}).empty());
    }
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
