// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frenchtranslation.h"
#include "pictureview.h"
#include "scenemodel.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>
#include <set>
#include <utility>

// Thousands of random learner actions on the real window: presses of any
// button anywhere, double-clicks, right-clicks, menu items, every shortcut and
// the About box, during runs and between them. The run's ticks are delivered
// by the test, so a run costs no wall time. After every action the window must
// still make sense.
class SoakTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFrenchTranslation(*qApp); }
    void randomActionsNeverBreakTheWindow();

private:
    int pick(int n) { return int(m_random() % unsigned(n)); }
    void actAtRandom();
    // What must hold after any action; where names the action for a failure.
    void checkTheWindow(const QString &where);

    std::mt19937 m_random;
    std::unique_ptr<ui::TFormAbout> m_about;
    QImage m_sceneAtStart; // of the run under way
    bool m_wasRunning = false;
    int m_runs = 0;
};

namespace {

using Pixel = std::pair<int, int>;

// Lists the pixels a wire covers by drawing it on an empty canvas with the scene's own line
// routine and keeping whatever is no longer white. The expected pixels therefore follow from the
// same drawing rules as the canvas, with no table to maintain.
std::vector<Pixel> wirePixels(sim::Point tip)
{
    sim::Canvas blank(sim::kSceneWidth, sim::kSceneHeight);
    blank.MoveTo(tip.x, tip.y);
    blank.LineTo(300, 248);
    std::vector<Pixel> pixels;
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            if (blank.pixel(x, y) != sim::kWhiteIndex)
                pixels.push_back({x, y});
    return pixels;
}

const char *const kMenuItems[] = {"Quitter1", "Effacrelcran1", "Obtenirdelaide1", "Aproposdecelogiciel1",
    "N2", "Enregistrerlimagedelcran1", "Effacer1", "Aide1", "Quitter2"};
const std::pair<int, Qt::KeyboardModifiers> kKeys[] = {
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_F4, Qt::AltModifier},
    {Qt::Key_F1, Qt::NoModifier},
    {Qt::Key_F1, Qt::ShiftModifier},
    {Qt::Key_S, Qt::ControlModifier},
    {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_F, Qt::AltModifier},
    {Qt::Key_Down, Qt::NoModifier},
};
const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
// The hotspots and the start button, where the action is.
const char *const kTargets[]
    = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Elect", "ButDepart", "ShapeMoton"};

} // namespace

void SoakTest::randomActionsNeverBreakTheWindow()
{
    const unsigned seed = qEnvironmentVariableIsSet("QUELVANE_SOAK_SEED")
        ? qEnvironmentVariableIntValue("QUELVANE_SOAK_SEED")
        : 20261222u;
    const int actions = qEnvironmentVariableIsSet("QUELVANE_SOAK_ACTIONS")
        ? qEnvironmentVariableIntValue("QUELVANE_SOAK_ACTIONS")
        : 10000;
    m_random.seed(seed);
    openWindow();
    m_about = std::make_unique<ui::TFormAbout>();
    form->setAboutBox(m_about.get());
    // The test is the clock: the window's timer is never left to fire.
    timer()->setInterval(24 * 3600 * 1000);

    for (int step = 0; step < actions; ++step) {
        if (!form->isVisible()) {
            // A quit command closed it; the learner starts over with the same window.
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            form->activateWindow();
        }
        actAtRandom();
        checkTheWindow(QStringLiteral("seed %1, action %2").arg(seed).arg(step));
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d actions, %d runs, seed %u", actions, m_runs, seed);
    QVERIFY2(m_runs > actions / 400, "the random actions started too few runs to mean much");
}

void SoakTest::actAtRandom()
{
    QWindow *window = form->windowHandle();
    const QPoint anywhere(pick(form->width()), pick(form->height()));
    const Qt::MouseButton button = kButtons[pick(3)];

    switch (pick(form->run().isRunning() ? 8 : 7)) {
    case 0:
    case 1: QTest::mouseClick(window, button, {}, anywhere); break;
    case 2: {
        QWidget *target = form->findChild<QWidget *>(QString::fromLatin1(kTargets[pick(8)]));
        QTest::mouseClick(window, button, {}, target->mapTo(form.get(), target->rect().center()));
        break;
    }
    case 3: QTest::mouseDClick(window, button, {}, anywhere); break;
    case 4: {
        const auto &[key, modifiers] = kKeys[pick(int(std::size(kKeys)))];
        QTest::keyClick(window, Qt::Key(key), modifiers);
        break;
    }
    case 5:
        if (!form->run().isRunning()) {
            const QString item = QString::fromLatin1(kMenuItems[pick(int(std::size(kMenuItems)))]);
            if (item == QLatin1String("Aproposdecelogiciel1"))
                QTimer::singleShot(
                    0, m_about.get(), [this] { QTest::keyClick(m_about.get(), Qt::Key_Return); });
            form->findChild<QAction *>(item)->trigger();
        }
        break;
    case 6: QTest::mouseMove(window, anywhere); break;
    case 7:
        for (int ticks = pick(6); ticks > 0 && timer()->isActive(); --ticks)
            form->TimerTimer();
        break;
    }
    if (QWidget *popup = QApplication::activePopupWidget(); popup && pick(2) == 0)
        popup->close();
}

void SoakTest::checkTheWindow(const QString &where)
{
    for (int n = 1; n <= 5; ++n) {
        const int state = form->scene().NeuronState(n);
        QVERIFY2(state >= 0 && state <= 2, qPrintable(where));
    }
    const bool running = form->run().isRunning();
    QVERIFY2(form->acceptsInput() == !running, qPrintable(where));
    QVERIFY2(timer()->isActive() == running, qPrintable(where));

    // One wire, the electrode's, drawn whole.
    static const std::vector<Pixel> somaWire = wirePixels({279, 224});
    static const std::vector<Pixel> axonWire = wirePixels({333, 224});
    const QImage scene = form->findChild<ui::PictureView *>(QStringLiteral("Image1"))->image();
    auto wireIs = [&](const std::vector<Pixel> &wire, QRgb colour) {
        return std::all_of(wire.begin(), wire.end(),
            [&](const Pixel &p) { return scene.pixel(p.first, p.second) == colour; });
    };
    const bool atSoma = form->scene().ElectrodeAtSoma();
    QVERIFY2(wireIs(atSoma ? somaWire : axonWire, qRgb(255, 0, 0)),
        qPrintable(where + QStringLiteral(": wire missing")));
    QVERIFY2(wireIs(atSoma ? axonWire : somaWire, qRgb(255, 255, 255)),
        qPrintable(where + QStringLiteral(": two wires")));

    // A run leaves the scene as it found it.
    if (running && !m_wasRunning) {
        m_sceneAtStart = scene;
        ++m_runs;
    }
    if (!running && m_wasRunning)
        QVERIFY2(scene == m_sceneAtStart, qPrintable(where + QStringLiteral(": the run left a trace")));
    m_wasRunning = running;
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
