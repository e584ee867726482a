// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bevelpanel.h"
#include "disc.h"
#include "focusring.h"
#include "frenchtranslation.h"
#include "pictureview.h"
#include "runtable.h"
#include "scenesetup.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "windowfixture.h"
#include "windowlayout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

using sim::ScopePicture;
using ui::TFormQuelvane;

// Both types are columns of data tables below, and addColumn and QFETCH carry column values by
// their meta-type: a ScopePicture is the trace a run should show, a Qt::MouseButton the button
// that presses a neuron.
Q_DECLARE_METATYPE(sim::ScopePicture)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// The name of the parent's own child that lies in front at a point.
QString frontChildAt(QWidget *parent, QPoint p)
{
    // childAt gives the deepest visible child at the point, which may sit several levels down, so
    // the loop climbs until it reaches a direct child of the parent. The result can then be
    // compared with the names of the panel's own components.
    QWidget *w = parent->childAt(p);
    while (w && w->parentWidget() != parent)
        w = w->parentWidget();
    // With no child at the point the name is empty, so a caller comparing names fails its check
    // instead of following a null pointer.
    return w ? w->objectName() : QString();
}

} // namespace

// Plays the learner on the real window: sends it clicks, keys and menu commands, then reads back
// the model's state, the pixels of the scene, the shown trace, the front muscle and the widgets.
// Slots ending in _data supply rows to the test of the same name, and the row's tag often doubles
// as the name of the component to look up. Runs are started by the start button and taken to their
// end by playToEnd(). A test that needs something to be seen changing first puts the window in a
// state other than its starting one.
class FormQuelvaneTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs no test function when this fails, which suits it: nearly all the expected texts
    // are French, down to key names such as Suppr and Maj. It must come before the first window is
    // made in init().
    void initTestCase() { QVERIFY(ui::installFrenchTranslation(*qApp)); }
    // Qt Test calls init() and cleanup() around each data row, not just around each function, so
    // every row starts with inactive neurons, the electrode at the soma and an empty screen.
    void init() { openWindow(); }
    // Called after a failed check too, so a test may return early without leaving its window to
    // the next one.
    void cleanup() { closeWindow(); }

    void clientAreaLiesBelowTheMenuBar();
    void componentsStandAtTheirPlaces_data();
    void componentsStandAtTheirPlaces();
    void textsFontsAndColours_data();
    void textsFontsAndColours();
    void componentsAreStackedInCreationOrder();
    void hintsAndCursors_data();
    void hintsAndCursors();
    void disabledHelpButtonStillShowsItsHint();
    void startsInitialisedOnceWithTheMuscleRelaxedAndTheScreenEmpty();

    void menusShowFrenchShortcuts_data();
    void menusShowFrenchShortcuts();
    void menuCommandsAct();
    void shortcutsAct_data();
    void shortcutsAct();

    void anyButtonCyclesANeuron_data();
    void anyButtonCyclesANeuron();
    void doubleClickCountsAsTwoPresses();
    void electrodeMovesAndTheMotoneuronCornerTakesThePress();
    void pressOnBareSceneDoesNothing();
    void rightClickCyclesOnPressAndOpensThePopupOnRelease();
    void rightClickElsewhereOpensThePopup();

    void aRunTicksEveryHundredMilliseconds();
    void runPlaysThroughTheWindowsTimer_data();
    void runPlaysThroughTheWindowsTimer();
    void nothingReactsDuringARun();
    void startButtonShowsOnlyItsCaptionWhileDisabled();

    void accessibleNamesAndDescriptionsFollowTheScene();

    void aboutHidesTheWindowAndBringsItBackUnchanged_data();
    void aboutHidesTheWindowAndBringsItBackUnchanged();
    void aboutBoxLayoutAndKeys();

private:
    QAction *action(const char *name) const { return component<QAction>(name); }
    // As natively on Wayland: the window and the box widgets of one window.
    void holdWindowsIn(QWidget &holder, ui::TFormAbout &about);
    // Opens the box as its menu item does, and closes it with Return; the
    // box's native window, or 0 if the window did not hide meanwhile.
    WId showAboutAndClose(ui::TFormAbout &about);
};

void FormQuelvaneTest::clientAreaLiesBelowTheMenuBar()
{
    QWidget *client = form->centralWidget();
    // The bar's height is the layout's, which the page and the screen's fit
    // read too, and all the style's bar needs.
    const int bar = form->menuBar()->height();
    // The fixed height is compared both with the layout's constant and with the style's own wish,
    // so a style needing a taller bar shows up here and not as clipped captions.
    QCOMPARE(bar, sim::layout::kMenuBarHeight);
    QCOMPARE(form->menuBar()->sizeHint().height(), bar);
    // The client area keeps its 631 by 445 pixels whatever the bar needs: the bar's height is
    // added to the window, not taken from the client.
    QCOMPARE(client->geometry(), QRect(0, bar, 631, 445));
    QCOMPARE(form->size(), QSize(631, 445 + bar));
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quelvane"));
    QCOMPARE(client->palette().color(QPalette::Window), QColor(0, 128, 128));
    const QRect screen = form->screen()->geometry();
    // Integer halving lets the two centres differ by rounding: 960 and 961 both give 480. The
    // vertical check below allows one pixel either way instead.
    QCOMPARE(form->geometry().center().x() / 2, screen.center().x() / 2);
    QVERIFY(std::abs(form->geometry().center().y() - screen.center().y()) <= 1);
}

void FormQuelvaneTest::componentsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // One row for each component in the layout's table, so a component added there is checked
    // without touching this test. Places are relative to the parent, as QWidget::geometry() is.
    for (const sim::layout::Component &c : sim::layout::kComponents) {
        const sim::Rect p = c.place;
        // The names come as data and a length. Copying one into a std::string gives the zero-ended
        // text that newRow needs.
        QTest::newRow(std::string(c.name).c_str()) << QString::fromUtf8(c.parent.data(),
            qsizetype(c.parent.size())) << QRect(p.left, p.top, p.width, p.height);
    }
}

void FormQuelvaneTest::componentsStandAtTheirPlaces()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    // The tag of the row is the object name, here and in the other tables named after components,
    // so a failure report says which component is wrong.
    QWidget *w = component(QTest::currentDataTag());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // A label without a size takes that of its text.
    if (geometry.isEmpty())
        QCOMPARE(w->pos(), geometry.topLeft());
    else
        QCOMPARE(w->geometry(), geometry);
}

void FormQuelvaneTest::textsFontsAndColours_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("style"); // 1 bold, 2 italic, 4 underlined
    QTest::addColumn<bool>("wraps");

    // Keeps the rows short and turns the UTF-8 literals into QString, which the accented French
    // texts need.
    auto row = [](const char *name, QPoint at, const char *text, int px, int style, bool wraps) {
        QTest::newRow(name) << at << QString::fromUtf8(text) << px << style << wraps;
    };
    row("Label8", {488, 0}, "QUELVANE", 17, 1, true);
    row("Label5", {168, 4}, "référence", 12, 0, false);
    row("Label6", {88, 4}, "électrode", 12, 0, false);
    row("Label1", {32, 32}, "inactif", 13, 1, false);
    row("Label2", {32, 64}, "excitateur", 13, 1, false);
    row("Label3", {32, 96}, "inhibiteur", 13, 1, false);
    row("Label4", {8, 8}, "Type du neurone :", 13, 1, false);
    // Style 7 is 1 + 2 + 4: bold, italic and underlined at once.
    row("Label9", {8, 16}, "MODE D'EMPLOI :", 13, 7, false);
    row("Label10", {8, 40}, "1) Activer au moins un neurone dans la fenêtre de gauche", 10, 0, true);
    row("Label11", {8, 88}, "2) Choisir l'un des deux emplacements possibles pour l'électrode", 10, 0, true);
    row("Label12", {8, 136}, "3) Cliquer sur [DEPART] et observer le résultat sur l'écran de l'oscilloscope",
        10, 0, true);
    row("Label13", {64, 184}, "Bon travail !!!", 10, 0, false);
}

void FormQuelvaneTest::textsFontsAndColours()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, style);
    QFETCH(bool, wraps);
    auto *label = component<QLabel>(QTest::currentDataTag());
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    // family() gives the family asked for, not the one the font system found for it. The size
    // checks below are what depend on the real font.
    QCOMPARE(label->font().family(), QStringLiteral("Liberation Sans"));
    // Each style bit is checked both ways: a style of 1 demands bold and also demands that italic
    // and underline be off.
    QCOMPARE(label->font().bold(), bool(style & 1));
    QCOMPARE(label->font().italic(), bool(style & 2));
    QCOMPARE(label->font().underline(), bool(style & 4));
    QCOMPARE(label->wordWrap(), wraps);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    if (wraps) {
        // The French text fits its fixed box.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    } else {
        // A label that does not wrap must be exactly as large as its text, so a text cut short or
        // a leftover fixed size fails here.
        QCOMPARE(label->size(), label->sizeHint());
    }
}

void FormQuelvaneTest::componentsAreStackedInCreationOrder()
{
    // Qt keeps a widget's children in stacking order, the backmost first, and raise() or lower()
    // moves a child within that list. Reading children() therefore reads the stack. Children that
    // are not widgets have no place in it and are left out.
    auto childNames = [this](const char *parent) {
        QStringList names;
        for (QObject *child : component(parent)->children())
            if (child->isWidgetType())
                names << child->objectName();
        return names;
    };
    // Each panel's children, back to front, in the tree's order.
    for (const sim::layout::Component &panel : sim::layout::kComponents) {
        // Components of other kinds are passed over as parents. A panel inside a panel counts
        // twice: as a child in its parent's list, and as the owner of its own.
        if (panel.kind != sim::layout::Kind::Panel)
            continue;
        QStringList expected;
        for (const sim::layout::Component &c : sim::layout::kComponents)
            if (c.parent == panel.name)
                expected << QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        // Whole lists are compared, so a widget put in a panel without a place in the layout's
        // table fails just as a wrong order does.
        QCOMPARE(childNames(std::string(panel.name).c_str()), expected);
    }
    // What the mouse finds is the front one: the motoneuron over the electrode's corner.
    QWidget *panel = component("Panel1");
    QCOMPARE(frontChildAt(panel, {285, 180}), QStringLiteral("ShapeMoton"));
    QCOMPARE(frontChildAt(panel, {305, 260}), QStringLiteral("PanelO")); // over the marker ShapeElec
    // The same point is probed again after a run, where it tells which of the two muscle pictures
    // has come to the front.
    QCOMPARE(frontChildAt(panel, {430, 150}), QStringLiteral("MuscleRel"));

    auto *panelO = component<ui::BevelPanel>("PanelO");
    QCOMPARE(panelO->caption(), QStringLiteral("Pas d'oscilloscope pour ce niveau"));
    QCOMPARE(component<ui::BevelPanel>("Panel1")->face(), QColor(Qt::white));
    // White, green and purple are the fills that anyButtonCyclesANeuron expects on the scene for
    // states 0, 1 and 2, so the legend and the drawing are held to the same colours.
    QCOMPARE(component<ui::Disc>("Shapeleg0")->fillColor(), QColor(255, 255, 255));
    QCOMPARE(component<ui::Disc>("Shapeleg1")->fillColor(), QColor(0, 255, 0));
    QCOMPARE(component<ui::Disc>("Shapeleg2")->fillColor(), QColor(128, 0, 128));
}

void FormQuelvaneTest::hintsAndCursors_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("cursor");
    const QString neuron = QStringLiteral("Neurone : cliquer pour activer / désactiver");
    QTest::newRow("ButSortir") << QStringLiteral("Quitter ce module") << int(Qt::UpArrowCursor);
    QTest::newRow("ButEffacer") << QStringLiteral("Effacer l'écran") << int(Qt::UpArrowCursor);
    // The help button is disabled and keeps the plain arrow, while the buttons that do something
    // show the up arrow.
    QTest::newRow("ButHelp") << QStringLiteral("Obtenir de l'aide") << int(Qt::ArrowCursor);
    QTest::newRow("ButDepart") << QStringLiteral("Cliquer ici pour lancer la simulation")
                               << int(Qt::UpArrowCursor);
    QTest::newRow("Elect") << QStringLiteral("Electrode : cliquer pour déplacer") << int(Qt::UpArrowCursor);
    for (const char *n : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"})
        QTest::newRow(n) << neuron << int(Qt::UpArrowCursor);
    QTest::newRow("ShapeMoton") << QStringLiteral("Motoneurone, cliquer pour diapo.")
                                << int(Qt::UpArrowCursor);
    // The two muscle pictures share one hint and cursor, so the learner sees no difference
    // whichever is in front.
    QTest::newRow("MuscleRel") << QStringLiteral("Muscle") << int(Qt::ArrowCursor);
    QTest::newRow("MuscleCont") << QStringLiteral("Muscle") << int(Qt::ArrowCursor);
}

void FormQuelvaneTest::hintsAndCursors()
{
    QFETCH(QString, hint);
    QFETCH(int, cursor);
    QWidget *w = component(QTest::currentDataTag());
    QCOMPARE(w->toolTip(), hint);
    QCOMPARE(int(w->cursor().shape()), cursor);
}

void FormQuelvaneTest::disabledHelpButtonStillShowsItsHint()
{
    auto *help = component<QAbstractButton>("ButHelp");
    QVERIFY(!help->isEnabled());
    // The tooltip event is built and sent by hand, so the test needs neither a resting pointer nor
    // the hover delay. The event wants the position twice: in the widget and on the screen.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), help->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(help, &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Obtenir de l'aide"));
    QToolTip::hideText();
    // Clicking it does nothing.
    const QImage drawn = scene();
    // A trace is put up before the click because the screen starts empty: a click that wrongly
    // cleared it could not be told from one that did nothing.
    form->showRecordedScope(ScopePicture::Osci1);
    click("ButHelp");
    QVERIFY(form->isVisible());
    QCOMPARE(form->shownScope(), ScopePicture::Osci1);
    QCOMPARE(scene(), drawn);
}

void FormQuelvaneTest::startsInitialisedOnceWithTheMuscleRelaxedAndTheScreenEmpty()
{
    QVERIFY(form->isInitialised());
    QCOMPARE(form->shownScope(), ScopePicture::Oscivide);
    QCOMPARE(form->frontMuscle(), sim::MusclePicture::MuscleRel);
    QVERIFY(form->scene().ElectrodeAtSoma());
    // The wire is drawn on the shown scene.
    const QImage drawn = scene();
    // This point lies on the wire when the electrode is at the soma. On the axon the wire passes
    // through (333, 224) instead.
    QCOMPARE(drawn.pixel(279, 224), qRgb(255, 0, 0));

    // Neuron 2 is moved off its starting state before the window is hidden and shown. Were the
    // window to initialise itself at each showing, the state would fall back to 0 and the picture
    // would change.
    click("Shape2");
    const QImage before = scene();
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->scene().NeuronState(2), 1);
    QCOMPARE(scene(), before);
}

void FormQuelvaneTest::menusShowFrenchShortcuts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    auto row = [](const char *name, const char *caption, const char *shortcut) {
        QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(shortcut);
    };
    row("Fichier1", "&Fichier", "");
    row("Quitter1", "&Quitter", "Alt+F4");
    row("Affichage1", "&Affichage", "");
    row("Effacrelcran1", "&Effacer l'écran", "Suppr");
    row("Aide2", "A&ide", "");
    row("Obtenirdelaide1", "&Obtenir de l'aide", "F1");
    row("Aproposdecelogiciel1", "A propos de ce logiciel", "");
    // N2 is an entry of the menu bar with nothing but spaces for a caption. menuCommandsAct checks
    // that triggering it changes nothing.
    row("N2", "        ", "");
    row("Enregistrerlimagedelcran1", "Enregistrer l'image de l'écran", "Ctrl+S");
    row("Oscilloscope1", "Affichage", "");
    row("Effacer1", "Effacer", "Suppr");
    row("Aide1", "Aide", "Maj+F1");
    row("Quitter2", "&Quitter ce module", "Alt+F4");
}

void FormQuelvaneTest::menusShowFrenchShortcuts()
{
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QAction *a = action(QTest::currentDataTag());
    QCOMPARE(a->text(), caption);
    // NativeText goes through the installed translation, which is what turns Del into Suppr and
    // Shift into Maj. An action without a shortcut gives an empty string, as the rows for the
    // menus expect.
    QCOMPARE(a->shortcut().toString(QKeySequence::NativeText), shortcut);
    QVERIFY(a->isEnabled());

    // The bar holds its four entries in order; the pop-up its own.
    QStringList bar;
    // Entries are listed by object name, not by caption, since several captions are alike or
    // blank. The two lists are the same for every row.
    for (QAction *entry : form->menuBar()->actions())
        bar << entry->objectName();
    QCOMPARE(bar, QStringList({"Fichier1", "Affichage1", "Aide2", "N2"}));
    QStringList popup;
    for (QAction *entry : form->popupMenu()->actions())
        popup << entry->objectName();
    QCOMPARE(popup, QStringList({"Enregistrerlimagedelcran1", "Oscilloscope1", "Aide1", "Quitter2"}));
}

void FormQuelvaneTest::menuCommandsAct()
{
    // One press makes a neuron excitatory, and three excitatory neurons give the trace Osci3.
    click("Shape1");
    click("Shape2");
    click("Shape3");
    click("ButDepart");
    playToEnd();
    QCOMPARE(form->shownScope(), ScopePicture::Osci3);
    // Taken after the run, so the comparison further down covers just what the clearing commands
    // do to the scene.
    const QImage drawn = scene();

    // Items with no action leave everything as it was.
    for (const char *idle : {"Obtenirdelaide1", "N2", "Enregistrerlimagedelcran1", "Aide1"}) {
        // trigger() runs the action without opening its menu, so what is tested is the command and
        // not the way to it.
        action(idle)->trigger();
        QCOMPARE(form->shownScope(), ScopePicture::Osci3);
        QVERIFY(form->isVisible());
    }
    for (const char *clear : {"Effacrelcran1", "Effacer1"}) {
        // The trace is put back in each round. Otherwise the second command would clear an already
        // empty screen and prove nothing.
        form->showRecordedScope(ScopePicture::Osci3);
        action(clear)->trigger();
        QCOMPARE(form->shownScope(), ScopePicture::Oscivide);
        // Reads the picture itself, as shownScope() could report an empty screen while the old
        // trace was still drawn.
        QCOMPARE(component<ui::PictureView>("Oscillo")->image().pixelIndex(100, 112), 0);
    }
    form->showRecordedScope(ScopePicture::Osci3);
    click("ButEffacer");
    QCOMPARE(form->shownScope(), ScopePicture::Oscivide);
    // Clearing the screen leaves the scene and the model alone.
    QCOMPARE(scene(), drawn);
    QCOMPARE(form->scene().NeuronState(1), 1);

    for (const char *quit : {"Quitter1", "Quitter2", "ButSortir"}) {
        // A new spy in each round starts counting from zero, so exactly one closed signal is
        // expected from each way of quitting.
        QSignalSpy closed(form.get(), &TFormQuelvane::closed);
        // The name's prefix tells a button, which is clicked, from a menu action, which is
        // triggered.
        if (QString::fromLatin1(quit).startsWith(QStringLiteral("But")))
            click(quit);
        else
            action(quit)->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form->isVisible());
        // Quitting hides the window without destroying it, so it can be shown again for the next
        // way of quitting.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
}

void FormQuelvaneTest::shortcutsAct_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<bool>("quits");
    QTest::newRow("Suppr") << int(Qt::Key_Delete) << 0 << true << false;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << false << true;
    // F1, Maj+F1 and Ctrl+S belong to items that do nothing: their rows expect the trace to stay
    // and the window to remain open.
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false << false;
    QTest::newRow("Maj+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << false << false;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << false << false;
}

void FormQuelvaneTest::shortcutsAct()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clears);
    QFETCH(bool, quits);
    // A trace must be on the screen first, or the Suppr row would pass without the key doing
    // anything.
    form->showRecordedScope(ScopePicture::Osci2);
    QSignalSpy closed(form.get(), &TFormQuelvane::closed);
    QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->shownScope(), clears ? ScopePicture::Oscivide : ScopePicture::Osci2);
    QCOMPARE(closed.count(), quits ? 1 : 0);
}

void FormQuelvaneTest::anyButtonCyclesANeuron_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("middle") << Qt::MiddleButton;
    QTest::newRow("right") << Qt::RightButton;
}

void FormQuelvaneTest::anyButtonCyclesANeuron()
{
    QFETCH(Qt::MouseButton, button);
    const char *names[] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"};
    // Top left corners of the discs drawn on the scene, in the picture's pixels and in the order
    // of the names above.
    const QPoint discs[] = {{48, 40}, {48, 96}, {48, 152}, {56, 208}, {72, 264}};
    for (int n = 1; n <= 5; ++n) {
        // Three presses go once round the states: 1 excitatory, 2 inhibitory, then 3 % 3 = 0,
        // inactive again. Each neuron is thus left as it was found.
        for (int presses = 1; presses <= 3; ++presses) {
            QTest::mousePress(window(), button, {}, centreOf(names[n - 1]));
            // Checked between press and release, as it is the press that changes the state.
            QCOMPARE(form->scene().NeuronState(n), presses % 3);
            QTest::mouseRelease(window(), button, {}, centreOf(names[n - 1]));
            // Releasing the right button opens the pop-up menu. Left open, it would take the next
            // press in place of the neuron.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            // The disc is drawn on the scene the window shows, in the legend's colour.
            const QImage drawn = scene();
            const QRgb fills[] = {qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(128, 0, 128)};
            // Eight pixels in and down is inside the disc: for Shape1, (48, 40) gives (56, 48),
            // which must have the colour of the state.
            QCOMPARE(drawn.pixel(discs[n - 1] + QPoint(8, 8)), fills[presses % 3]);
            // The point on the left edge at the same height, (48, 48) for Shape1, belongs to the
            // outline, which stays red in all three states.
            QCOMPARE(drawn.pixel(discs[n - 1] + QPoint(0, 8)), qRgb(255, 0, 0));
        }
    }
    QCOMPARE(form->shownScope(), ScopePicture::Oscivide);
}

void FormQuelvaneTest::doubleClickCountsAsTwoPresses()
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf("Shape4"));
    // The second press of a double-click reaches a widget as a different event from the first.
    // Both must count: 0 to 1, then 1 to 2.
    QCOMPARE(form->scene().NeuronState(4), 2);
    // Waits past the double-click interval, so the next press begins a new double-click and is not
    // joined to the last one.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf("Elect"));
    // Two moves bring the electrode back to where it began.
    QVERIFY(form->scene().ElectrodeAtSoma());
}

void FormQuelvaneTest::electrodeMovesAndTheMotoneuronCornerTakesThePress()
{
    const QImage atSoma = scene();
    // The part of the electrode hotspot clear of the motoneuron's.
    QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow("Elect", {50, 40}));
    QVERIFY(!form->scene().ElectrodeAtSoma());
    const QImage onAxon = scene();
    // Two pixels are enough to show a move: the new wire is drawn in red, and the old one is wiped
    // back to white.
    QCOMPARE(onAxon.pixel(333, 224), qRgb(255, 0, 0));
    QCOMPARE(onAxon.pixel(279, 224), qRgb(255, 255, 255));

    // Its top left corner lies under the motoneuron's hotspot, which takes the press.
    QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow("Elect", {5, 4}));
    // The electrode is still on the axon. Had this press reached it, it would have gone back to
    // the soma.
    QVERIFY(!form->scene().ElectrodeAtSoma());
    QCOMPARE(scene(), onAxon);

    QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow("Elect", {50, 40}));
    QVERIFY(form->scene().ElectrodeAtSoma());
    // Comparing the whole picture shows that moving there and back leaves no stray pixel of either
    // wire.
    QCOMPARE(scene(), atSoma);
}

void FormQuelvaneTest::pressOnBareSceneDoesNothing()
{
    const QImage before = scene();
    // The points are given within the picture and turned into window positions by inWindow, so
    // they pass through the same hit-testing as a real click.
    for (const QPoint p : {QPoint(20, 20), QPoint(200, 300), QPoint(400, 100), QPoint(60, 150)})
        QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow("Image1", p));
    QCOMPARE(scene(), before);
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(form->scene().NeuronState(n), 0);
    QVERIFY(form->scene().ElectrodeAtSoma());
}

void FormQuelvaneTest::rightClickCyclesOnPressAndOpensThePopupOnRelease()
{
    QTest::mousePress(window(), Qt::RightButton, {}, centreOf("Shape3"));
    QCOMPARE(form->scene().NeuronState(3), 1);
    QVERIFY(!form->popupMenu()->isVisible());
    QTest::mouseRelease(window(), Qt::RightButton, {}, centreOf("Shape3"));
    QTRY_VERIFY(form->popupMenu()->isVisible());
    // The release opens the menu but must not count as a second press, which would make the state
    // 2.
    QCOMPARE(form->scene().NeuronState(3), 1);
}

void FormQuelvaneTest::rightClickElsewhereOpensThePopup()
{
    // The places include the disabled help button, labels and panels, as well as the start button:
    // widgets that ignore a click still have to let the pop-up open.
    for (const char *place : {"ButHelp", "Label8", "PanelLegende", "Panel2", "Oscillo", "ButDepart"}) {
        QTest::mouseClick(window(), Qt::RightButton, {}, centreOf(place));
        QTRY_VERIFY2(form->popupMenu()->isVisible(), place);
        form->popupMenu()->close();
    }
    // Not on the menu bar: a right-click there shows nothing, neither at
    // once nor before the pop-up that the next right-click opens.
    QSignalSpy shown(form->popupMenu(), &QMenu::aboutToShow);
    QTest::mouseClick(window(), Qt::RightButton, {}, QPoint(600, form->menuBar()->height() / 2));
    QVERIFY(!form->popupMenu()->isVisible());
    QTest::mouseClick(window(), Qt::RightButton, {}, centreOf("ButHelp"));
    QTRY_VERIFY(form->popupMenu()->isVisible());
    QCOMPARE(shown.count(), 1);
    form->popupMenu()->close();
}

void FormQuelvaneTest::aRunTicksEveryHundredMilliseconds()
{
    // The other tests play their runs at full speed.
    const TFormQuelvane fresh;
    // Read from a window made here and not by openWindow(), so nothing in the fixture has changed
    // its pace.
    QCOMPARE(timerOf(fresh)->interval(), 100);
    // A coarse timer may stray by about 5%, or 5 ms in each 100 ms tick. A precise one keeps the
    // run's pace even.
    QCOMPARE(timerOf(fresh)->timerType(), Qt::PreciseTimer);
}

void FormQuelvaneTest::runPlaysThroughTheWindowsTimer_data()
{
    QTest::addColumn<QString>("presses"); // presses per neuron: 1 excitatory, 2 inhibitory
    QTest::addColumn<bool>("onAxon");
    QTest::addColumn<int>("traceTick");
    QTest::addColumn<ScopePicture>("trace");
    QTest::addColumn<bool>("contracts");
    for (const TableRun &run : runTable()) {
        // The table names its pictures by text, so the matching enum value is searched for among
        // the known ones. The check below stops at a name that matches none, before the iterator
        // is read.
        const auto trace = std::find_if(sim::kScopePictures.begin(), sim::kScopePictures.end(),
            [&](ScopePicture p) { return sim::name(p) == run.screen; });
        QVERIFY(trace != sim::kScopePictures.end());
        // The trace is due at tick 13 with the electrode at the soma and at tick 17 on the axon.
        // The muscle is expected to contract exactly when the run fires.
        QTest::newRow(run.name().c_str()) << QString::fromStdString(run.presses) << !run.atSoma
                                          << (run.atSoma ? 13 : 17) << *trace << run.fires();
    }
}

void FormQuelvaneTest::runPlaysThroughTheWindowsTimer()
{
    QFETCH(QString, presses);
    QFETCH(bool, onAxon);
    QFETCH(int, traceTick);
    QFETCH(ScopePicture, trace);
    QFETCH(bool, contracts);
    // The presses are handed over as clicks on the window, so the scene is built the way a learner
    // builds it and not by setting the model.
    setUpScene(presses, onAxon, [this](const char *name) { click(name); });
    const QImage before = scene();

    // Connected after the window's own handler, this sees each tick's result.
    int ticks = 0;
    int shownAt = -1;
    connect(timer(), &QTimer::timeout, this, [&] {
        ++ticks;
        // Keeps the first tick at which the screen is no longer empty, counting from 1. Later
        // ticks leave it alone.
        if (shownAt < 0 && form->shownScope() != ScopePicture::Oscivide)
            shownAt = ticks;
    });
    click("ButDepart");
    // From the start of a run the window refuses input, its timer is going and the start button is
    // disabled: three signs of one state, checked together.
    QVERIFY(!form->acceptsInput());
    QVERIFY(timer()->isActive());
    QVERIFY(!component("ButDepart")->isEnabled());
    playToEnd();
    // The lambda holds references to this test's local variables and would also count the ticks of
    // the second run below. Only connections received by the test object are cut, so the window's
    // own handler goes on.
    disconnect(timer(), nullptr, this, nullptr);

    // A run lasts 24 ticks for every row, whether or not the muscle contracts.
    QCOMPARE(ticks, 24);
    QCOMPARE(shownAt, traceTick);
    QCOMPARE(form->shownScope(), trace);
    QCOMPARE(form->frontMuscle(), contracts ? sim::MusclePicture::MuscleCont : sim::MusclePicture::MuscleRel);
    // The model's answer and the widget really in front are checked separately, as either could
    // change without the other.
    QCOMPARE(frontChildAt(component("Panel1"), {430, 150}),
        QString::fromLatin1(contracts ? "MuscleCont" : "MuscleRel"));
    QVERIFY(component("ButDepart")->isEnabled());
    // Whatever is drawn on the scene during a run must be gone at its end, to the last pixel.
    QCOMPARE(scene(), before);
    // Looks at the picture and not just at the name in shownScope(): whichever trace the row
    // expects, this point is drawn with index 1.
    QCOMPARE(component<ui::PictureView>("Oscillo")->image().pixelIndex(239, 112), 1);

    // The next run starts with the muscle relaxed and the old trace still shown.
    click("ButDepart");
    // Starting again relaxes a contracted muscle at once, while the old trace stays until the new
    // one replaces it.
    QCOMPARE(form->frontMuscle(), sim::MusclePicture::MuscleRel);
    QCOMPARE(form->shownScope(), trace);
    playToEnd();
}

void FormQuelvaneTest::nothingReactsDuringARun()
{
    click("Shape1");
    // At the real pace a run takes 24 × 100 ms = 2.4 s, which leaves time for all the inputs below
    // to arrive while it is under way.
    timer()->setInterval(100);
    click("ButDepart");
    QVERIFY(!form->acceptsInput());
    // An application-wide cursor overrides those of the widgets, so the up arrow no longer invites
    // a click during a run.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    for (const char *target : {"Shape1", "Shape2", "Elect", "ButDepart", "ButEffacer", "ButSortir"})
        click(target);
    QTest::mouseClick(window(), Qt::RightButton, {}, centreOf("Shape5"));
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(20, form->menuBar()->height() / 2));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf("Shape3"));
    QSignalSpy closed(form.get(), &TFormQuelvane::closed);
    QTest::keyClick(window(), Qt::Key_Delete);
    QTest::keyClick(window(), Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(window(), Qt::Key_F, Qt::AltModifier); // the menu bar's access key
    QTest::keyClick(window(), Qt::Key_Return);

    // The hint is asked for directly on an enabled hotspot, with no wait for the hover delay.
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), component("Shape2")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(component("Shape2"), &hint);

    // Checked as the inputs end and again once the run has ended, which
    // comes after anything they could have set going: an effect merely late
    // would show then.
    const auto nothingChanged = [&] {
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        // Neuron 1 was pressed once before the run and again during it: a value of 1 means the
        // second press was ignored. Neurons 2, 3 and 5 were pressed during the run and must still
        // be inactive.
        QCOMPARE(form->scene().NeuronState(1), 1);
        QCOMPARE(form->scene().NeuronState(2), 0);
        QCOMPARE(form->scene().NeuronState(3), 0);
        QCOMPARE(form->scene().NeuronState(5), 0);
        QVERIFY(form->scene().ElectrodeAtSoma());
        QCOMPARE(closed.count(), 0);
        QVERIFY(form->isVisible());
    };
    nothingChanged();
    // A failed check inside the lambda returns from the lambda alone, so the test has to ask for
    // the failure itself and stop.
    if (QTest::currentTestFailed())
        return;

    playToEnd();
    nothingChanged();
    if (QTest::currentTestFailed())
        return;
    // One excitatory neuron gives Osci1. This trace also shows that the Delete key and the clear
    // button had no late effect.
    QCOMPARE(form->shownScope(), ScopePicture::Osci1);
    // The override is lifted with the run, and the click that follows shows that the hotspots
    // answer again.
    QVERIFY(!QGuiApplication::overrideCursor());
    click("Shape2");
    QCOMPARE(form->scene().NeuronState(2), 1);
}

void FormQuelvaneTest::startButtonShowsOnlyItsCaptionWhileDisabled()
{
    auto *start = component<QPushButton>("ButDepart");
    QCOMPARE(start->text(), QStringLiteral("Départ"));
    QCOMPARE(start->font().pixelSize(), 13);
    // The icon is asked for its picture in both modes at the same size, so the two can be compared
    // pixel by pixel.
    const QImage normal = start->icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = start->icon().pixmap(16, 16, QIcon::Disabled).toImage();
    bool anyOpaque = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Finding one visible pixel in the normal glyph gives the test its meaning: with a
            // blank glyph, a transparent disabled one would prove nothing.
            anyOpaque = anyOpaque || qAlpha(normal.pixel(x, y)) > 0;
            QCOMPARE(qAlpha(disabled.pixel(x, y)), 0);
        }
    QVERIFY(anyOpaque);
    // The other glyph buttons have a greyed image of their own.
    auto *door = component<QAbstractButton>("ButSortir");
    QVERIFY(door->icon().pixmap(16, 16, QIcon::Disabled).toImage() != door->icon().pixmap(16, 16).toImage());
}

void FormQuelvaneTest::accessibleNamesAndDescriptionsFollowTheScene()
{
    // Asks through the accessibility interface, as a screen reader does. A widget without one
    // gives an empty text, which fails the comparison.
    auto text = [this](const char *name, QAccessible::Text which) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(component(name));
        return accessible ? accessible->text(which) : QString();
    };
    for (const char *name : {"ButSortir", "ButEffacer", "ButHelp", "ShapeMoton"})
        QCOMPARE(text(name, QAccessible::Name), component(name)->toolTip());
    // The start button is named by its caption, the hotspots by what they stand for.
    QCOMPARE(text("ButDepart", QAccessible::Name), QStringLiteral("Départ"));
    QCOMPARE(text("ButDepart", QAccessible::Description), component("ButDepart")->toolTip());
    QCOMPARE(text("Elect", QAccessible::Name), QStringLiteral("Électrode"));
    QCOMPARE(text("Shape1", QAccessible::Name), QStringLiteral("Neurone 1"));
    QCOMPARE(text("Shape5", QAccessible::Name), QStringLiteral("Neurone 5"));
    QCOMPARE(text("Oscillo", QAccessible::Name), QStringLiteral("Écran de l’oscilloscope\u00a0: vide"));
    QCOMPARE(text("MuscleRel", QAccessible::Name), QStringLiteral("Muscle relâché"));
    QCOMPARE(text("Shapeleg1", QAccessible::Name), QStringLiteral("Couleur d’un neurone excitateur"));
    // The scene's picture, and its caption that is only pixels.
    QCOMPARE(text("Image1", QAccessible::Name),
        QStringLiteral("Schéma\u00a0: cinq neurones présynaptiques reliés à un motoneurone"));
    QCOMPARE(text("Image1", QAccessible::Description),
        QStringLiteral("Dans ce modèle, les 5 neurones ont la même force ..."));

    QCOMPARE(text("Shape2", QAccessible::Description), QStringLiteral("inactif"));
    QCOMPARE(
        text("Elect", QAccessible::Description), QStringLiteral("sur le corps cellulaire du motoneurone"));
    // Two presses make the neuron inhibitory. The third one further down returns it to inactive,
    // so the run has neurons 1, 3 and 4 as its excitatory ones.
    click("Shape2");
    click("Shape2");
    QCOMPARE(text("Shape2", QAccessible::Description), QStringLiteral("inhibiteur"));
    click("Shape2");
    click("Shape1");
    click("Shape3");
    click("Shape4");
    click("ButDepart");
    playToEnd();
    const QString atSoma = QStringLiteral("Écran de l’oscilloscope\u00a0: potentiel d’action enregistré au "
                                          "niveau du corps cellulaire, la somme des dépolarisations monte");
    // Only the start of the name is compared, as more text may follow it.
    QVERIFY(text("Oscillo", QAccessible::Name).startsWith(atSoma));
    // Asked of MuscleRel, whose name must follow the state of the muscle and not the picture it
    // holds.
    QCOMPARE(text("MuscleRel", QAccessible::Name), QStringLiteral("Muscle contracté"));
    // The trace stays named for where it was recorded, wherever the electrode goes next.
    click("Elect");
    QCOMPARE(text("Elect", QAccessible::Description), QStringLiteral("sur l’axone du motoneurone"));
    QVERIFY(text("Oscillo", QAccessible::Name).startsWith(atSoma));
    // The same neurons are run again with the electrode on the axon, so the change in the trace's
    // name comes from the place of recording alone.
    click("ButDepart");
    playToEnd();
    QVERIFY(text("Oscillo", QAccessible::Name)
                .startsWith(
                    QStringLiteral("Écran de l’oscilloscope\u00a0: potentiel d’action enregistré au niveau "
                                   "de l’axone, le potentiel d’action seul")));
    click("ButEffacer");
    QCOMPARE(text("Oscillo", QAccessible::Name), QStringLiteral("Écran de l’oscilloscope\u00a0: vide"));
}

void FormQuelvaneTest::aboutHidesTheWindowAndBringsItBackUnchanged_data()
{
    QTest::addColumn<bool>("heldInside");
    QTest::newRow("windows of their own") << false;
    QTest::newRow("held inside another window") << true;
}

void FormQuelvaneTest::holdWindowsIn(QWidget &holder, ui::TFormAbout &about)
{
    // The fixture's window is destroyed before its replacement is made, so the two never exist
    // side by side.
    form.reset();
    form = std::make_unique<TFormQuelvane>();
    holder.resize(1024, 768);
    // With the flag Qt::Widget the form becomes an ordinary child drawn inside the holder, with no
    // window of its own. The box is placed in the same way.
    form->setParent(&holder, Qt::Widget);
    about.setParent(&holder, Qt::Widget);
    // Showing a parent also shows the children that were not explicitly hidden. This keeps the box
    // closed when the holder appears.
    about.hide();
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // The setting has to be made again, as it belonged to the window just replaced.
    playRunsAtFullSpeed(*form);
}

WId FormQuelvaneTest::showAboutAndClose(ui::TFormAbout &about)
{
    WId boxWindow = 0;
    // Queued before the box is opened, because the call below does not return until the box has
    // closed. The timer fires from the event loop that runs in the meantime.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(about.isVisible());
        // The native window is noted only while the main window is hidden, so a result of 0 tells
        // the caller that it stayed visible behind the box.
        if (!form->isVisible())
            boxWindow = about.window()->winId();
        QTest::keyClick(&about, Qt::Key_Return);
    });
    form->Aproposdecelogiciel1Click();
    return boxWindow;
}

void FormQuelvaneTest::aboutHidesTheWindowAndBringsItBackUnchanged()
{
    QFETCH(bool, heldInside);
    QWidget holder;
    ui::TFormAbout about;
    // The form belongs to the fixture's pointer. If it were still a child of the holder when that
    // goes out of scope, the holder would delete it as well. Declared last, the guard runs before
    // the holder and the box are destroyed, even when a check returns early.
    const auto release = qScopeGuard([&] {
        about.setParent(nullptr);
        if (heldInside)
            form->setParent(nullptr);
    });
    if (heldInside)
        holdWindowsIn(holder, about);
    // Must come after holdWindowsIn, which replaces the form: a box given to the earlier one would
    // be lost with it.
    form->setAboutBox(&about);
    // The next steps move the neuron, electrode, keyboard focus and screen away from their
    // starting values, so a window that came back reset would be noticed in each of them.
    click("Shape1");
    click("Elect");
    QWidget *electrode = component("Elect");
    // The reason given is the Tab key, as a learner at the keyboard would cause, and the focus
    // ring is expected back with the focus afterwards.
    electrode->setFocus(Qt::TabFocusReason);
    form->showRecordedScope(ScopePicture::Osci2);
    const QImage drawn = scene();

    // The box keeps the native window it first had: one made anew would no
    // longer be held where the first was put.
    QList<WId> boxWindows;
    // A second round is needed, since a native window made anew would show itself only by an
    // identifier different from the first.
    for (int round = 0; round < 2; ++round) {
        boxWindows << showAboutAndClose(about);
        // A zero here means that the main window was not hidden while the box was open.
        QVERIFY(boxWindows.last());
        QVERIFY(form->isVisible());
        QVERIFY(!about.isVisible());
        QCOMPARE(form->scene().NeuronState(1), 1);
        QVERIFY(!form->scene().ElectrodeAtSoma());
        QCOMPARE(form->shownScope(), ScopePicture::Osci2);
        QCOMPARE(scene(), drawn);
        // The keyboard is back where it was, ring and all.
        QTRY_COMPARE(QApplication::focusWidget(), electrode);
        QVERIFY(form->focusRing()->isRingShown());
    }
    QCOMPARE(boxWindows.last(), boxWindows.first());
}

void FormQuelvaneTest::aboutBoxLayoutAndKeys()
{
    ui::TFormAbout about;
    QCOMPARE(about.size(), QSize(352, 211));
    QCOMPARE(about.windowTitle(), QStringLiteral("A propos"));
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0, 128, 128));
    auto *title = about.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(title->text(), QStringLiteral("Quelvane"));
    QCOMPARE(title->geometry(), QRect(0, 0, 352, 29));
    QCOMPARE(title->font().pixelSize(), 24);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    auto *updated = about.findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(updated->text(), QStringLiteral("dernière mise à jour : avril 2000"));
    QCOMPARE(updated->pos(), QPoint(104, 72));
    for (const auto &[name, place] : {std::pair{"StaticText1", QRect(104, 104, 153, 17)},
             std::pair{"StaticText2", QRect(88, 136, 182, 17)}}) {
        auto *credit = about.findChild<QLabel *>(QString::fromLatin1(name));
        QCOMPARE(credit->geometry(), place);
        QVERIFY(credit->font().italic());
        // The credits have fixed boxes, so the italic text must not need more width than its box
        // has.
        QVERIFY2(credit->sizeHint().width() <= place.width(), name);
    }
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    QCOMPARE(ok->geometry(), QRect(144, 168, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->cursor().shape(), Qt::UpArrowCursor);

    // Return and Space must both accept the box while the OK button has the focus.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        // -1 is neither Accepted (1) nor Rejected (0), so a value that was never set cannot pass
        // for an answer.
        int result = -1;
        // Queued before exec(), which blocks. The steps run inside the box's own event loop, once
        // it is visible.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(about.isVisible());
            // Escape leaves it open: had it closed the box, even late, the
            // box would end rejected, before the key that accepts it.
            QTest::keyClick(&about, Qt::Key_Escape);
            QVERIFY(about.isVisible());
            // The key goes to whatever has the focus, so the test first waits until that is the OK
            // button.
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        result = about.exec();
        // Accepted shows that the key pressed OK. A box closed by Escape would have returned
        // Rejected.
        QCOMPARE(result, int(QDialog::Accepted));
        // Opened from the window, which takes the keyboard back as it closes.
        form->activateWindow();
        // The window must be active again before the next key is tried, as the second round opens
        // the same box from it.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
}

// Supplies main(), with a QApplication and the loop over the test slots. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(FormQuelvaneTest)
#include "tst_tformquelvane.moc"
