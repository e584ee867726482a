// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announced.h"
#include "announcer.h"
#include "frenchtranslation.h"
#include "runtable.h"
#include "scenedescription.h"
#include "scenesetup.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using sim::ScopePicture;
using ui::TFormQuelvane;

namespace {

// Drives the simulation window through Qt's accessibility interfaces, as a screen reader would,
// and checks roles, names, descriptions, actions and spoken sentences. Before each test, init
// opens a window and puts a spy on its announcer; press and playRun then act through the
// interfaces, and tree flattens what walk finds into nodes to search. The spy is shared state that
// said empties, so a test calls it once to drop what its own set-up announced, then again to read
// what the step under test said. Expected texts are in French, which is why the translation is
// installed before the first window opens.
struct Node {
    QAccessible::Role role;
    QString name;
    QString description;
    QStringList actions;
    QString path;
};

// The tree as a screen reader walks it, from the window down.
void walk(QAccessibleInterface *accessible, const QString &path, std::vector<Node> &nodes)
{
    // Stays empty for an object that offers no action interface, which is no error here.
    QStringList actions;
    if (QAccessibleActionInterface *a = accessible->actionInterface())
        actions = a->actionNames();
    // One slash is added per level, so a failure message shows where in the tree the object lies;
    // a blank name leaves nothing after its slash.
    const QString here = path + u'/' + accessible->text(QAccessible::Name);
    nodes.push_back({accessible->role(), accessible->text(QAccessible::Name),
        accessible->text(QAccessible::Description), actions, here});
    // Parents are stored before their children. A failed check returns from this call only: the
    // test is marked as failed, but the callers go on with the next child.
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        QVERIFY2(child, qPrintable(here));
        // The link has to hold both ways: a reader that goes down to a child must come back up to
        // the object it left.
        QCOMPARE(child->parent()->object(), accessible->object());
        walk(child, here, nodes);
    }
}

} // namespace

// QObject comes first among the bases because moc requires it. The window, its timer and the
// component lookup come from the fixture.
class AccessibilityTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first init, and runs none of the tests if it fails.
    void initTestCase() { QVERIFY(ui::installFrenchTranslation(*qApp)); }
    void init();
    void cleanup()
    {
        // The spy listens to an announcer reached through the window, so it goes before the window
        // does. This runs after a failed test too.
        spy.reset();
        closeWindow();
    }

    void everyObjectOfTheTreeHasANameAndNoneIsBlank();
    void theControlsAreButtonsNamedForWhatTheyAre_data();
    void theControlsAreButtonsNamedForWhatTheyAre();
    void pressDoesWhatAClickDoes();
    void noActionIsTakenDuringARun();
    void aPressChangesItsOwnControlAndSaysIt();
    void theMuscleAndTheOscilloscopeSayWhatTheyShow();
    void theSummaryKeySaysTheSceneAndTheLastResultAtAnyMoment();
    void theAboutBoxHeldInsideAnotherWindowIsStillADialog();
    void aRunIsToldAsItGoesThenItsResult_data();
    void aRunIsToldAsItGoesThenItsResult();
    void menuItemsNameTheirShortcutsAsTheScreenShowsThem_data();
    void menuItemsNameTheirShortcutsAsTheScreenShowsThem();

private:
    QAccessibleInterface *accessible(const char *name) const
    {
        // Asked for as a QObject because menu items are actions, not widgets, and are looked up by
        // the same names. The interface belongs to Qt's cache, so callers don't delete it.
        return QAccessible::queryAccessibleInterface(component<QObject>(name));
    }
    void press(const char *name)
    {
        accessible(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // The start button's Press clicks it as a key would, a moment later.
    void playRun()
    {
        press("ButDepart");
        // Waits with the event loop turning until the run has begun; without it, playToEnd could
        // be called with no run under way.
        QTRY_VERIFY(form->run().isRunning());
        playToEnd();
    }
    // A snapshot: nodes hold copies of the texts, so a press made afterwards shows only in a new
    // call.
    std::vector<Node> tree() const
    {
        std::vector<Node> nodes;
        walk(QAccessible::queryAccessibleInterface(form.get()), QString(), nodes);
        return nodes;
    }
    // What the announcer said since the last call.
    QStringList said() { return takeSaid(*spy); }

    std::unique_ptr<QSignalSpy> spy;
};

void AccessibilityTest::init()
{
    openWindow();
    // Comes after openWindow, since the announcer is the new window's own, and what was said
    // before this point is not recorded.
    spy = std::make_unique<QSignalSpy>(form->description()->announcer(), &ui::Announcer::announced);
}

void AccessibilityTest::everyObjectOfTheTreeHasANameAndNoneIsBlank()
{
    const std::vector<Node> nodes = tree();
    // A lower bound only. The loops over the nodes would find nothing wrong in an empty tree, so a
    // tree cut short has to fail here.
    QVERIFY(nodes.size() > 40);
    // Each match adds 1. The prefix fits both "Muscle relâché" and "Muscle contracté", so the
    // count doesn't depend on which one is shown.
    int muscles = 0;
    for (const Node &n : nodes) {
        QVERIFY2(!n.name.trimmed().isEmpty(), qPrintable(n.path));
        muscles += n.name.startsWith(QLatin1String("Muscle "));
    }
    // One muscle, though two pictures lie on screen; the marker and the
    // motoneuron's idle hotspot stay out; the bar's blank gap too.
    QCOMPARE(muscles, 1);
    for (const Node &n : nodes) {
        QVERIFY2(!n.name.startsWith(QLatin1String("Motoneurone")), qPrintable(n.path));
        // Other roles pass at once; a notification passes only with the sentence for a window in
        // which nothing has been run yet.
        QVERIFY2(n.role != QAccessible::Notification || n.name == QStringLiteral("Aucune simulation lancée"),
            qPrintable(n.path));
    }
    QStringList bar;
    // Three slashes pick out the menu titles: "/Quelvane/Barre de menus/Fichier" has three, while
    // an item inside that menu has at least four.
    for (const Node &n : nodes)
        if (n.path.startsWith(QStringLiteral("/Quelvane/Barre de menus/")) && n.path.count(u'/') == 3)
            bar << n.name;
    QCOMPARE(bar, QStringList({"Fichier", "Affichage", "Aide"}));
}

void AccessibilityTest::theControlsAreButtonsNamedForWhatTheyAre_data()
{
    // The tag of each row is the component's object name, which the test reads back to find the
    // control; the columns hold what is expected of it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("pressable");
    QTest::newRow("Shape1") << "Neurone 1"
                            << "inactif" << true;
    QTest::newRow("Shape3") << "Neurone 3"
                            << "inactif" << true;
    QTest::newRow("Shape5") << "Neurone 5"
                            << "inactif" << true;
    QTest::newRow("Elect") << "Électrode"
                           << "sur le corps cellulaire du motoneurone" << true;
    QTest::newRow("ButDepart") << "Départ"
                               << "Cliquer ici pour lancer la simulation" << true;
    QTest::newRow("ButEffacer") << "Effacer l'écran"
                                << "Effacer l'écran" << true;
    QTest::newRow("ButSortir") << "Quitter ce module"
                               << "Quitter ce module" << true;
    // The one row without a press action, and so the one that must not take the focus either.
    QTest::newRow("ButHelp") << "Obtenir de l'aide"
                             << "Obtenir de l'aide" << false;
}

void AccessibilityTest::theControlsAreButtonsNamedForWhatTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, pressable);
    QAccessibleInterface *a = accessible(QTest::currentDataTag());
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(a->text(QAccessible::Description), description);
    QCOMPARE(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), pressable);
    QCOMPARE(a->state().focusable, pressable);
    // In the tree, where a screen reader finds it.
    bool found = false;
    // Name and role must match on the same node: "Effacer l'écran" and "Quitter ce module" are
    // names of menu items as well.
    for (const Node &n : tree())
        found = found || (n.name == name && n.role == QAccessible::Button);
    QVERIFY(found);
}

void AccessibilityTest::pressDoesWhatAClickDoes()
{
    // Each press moves a neuron on by one state, from 0, inactive, to 1, excitatory, then to 2,
    // inhibitory.
    press("Shape3");
    QCOMPARE(form->scene().NeuronState(3), 1);
    QCOMPARE(accessible("Shape3")->text(QAccessible::Description), QStringLiteral("excitateur"));
    press("Shape3");
    QCOMPARE(form->scene().NeuronState(3), 2);
    // With neuron 3 inhibitory, these three excitatory neurons give 3 - 1 = 2.
    press("Shape1");
    press("Shape2");
    press("Shape4");
    press("Elect");
    QVERIFY(!form->scene().ElectrodeAtSoma());
    QCOMPARE(
        accessible("Elect")->text(QAccessible::Description), QStringLiteral("sur l’axone du motoneurone"));
    playRun();
    QCOMPARE(form->shownScope(), ScopePicture::Osci0); // net input 2 seen from the axon
}

void AccessibilityTest::noActionIsTakenDuringARun()
{
    press("Shape1");
    // Set before the start, so that the run is still going while the presses below are made.
    timer()->setInterval(100);
    press("ButDepart");
    QTRY_VERIFY(form->run().isRunning());
    said();
    // Watches for the exit button and the two quit items, which would close the window outside a
    // run.
    QSignalSpy closed(form.get(), &TFormQuelvane::closed);
    for (const char *control : {"Shape1", "Shape2", "Elect", "ButEffacer", "ButSortir", "ButDepart"})
        press(control);
    for (const char *item : {"Quitter1", "Effacrelcran1", "Quitter2", "Effacer1"})
        press(item);
    QCOMPARE(form->scene().NeuronState(1), 1);
    QCOMPARE(form->scene().NeuronState(2), 0);
    QVERIFY(form->scene().ElectrodeAtSoma());
    QCOMPARE(closed.count(), 0);
    // Read before the wait that follows, during which the run says sentences of its own.
    QCOMPARE(said(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(!form->run().isRunning(), 10000);
    // The result of neuron 1 alone seen from the cell body, so the refused presses didn't alter
    // the run either.
    QCOMPARE(form->shownScope(), ScopePicture::Osci1);
    // The same press that was refused above works once the run is over.
    press("ButEffacer");
    QCOMPARE(form->shownScope(), ScopePicture::Oscivide);
}

void AccessibilityTest::aPressChangesItsOwnControlAndSaysIt()
{
    press("Shape3");
    QCOMPARE(said(), QStringList({"Neurone 3\u00a0: excitateur"}));
    for (const char *other : {"Shape1", "Shape2", "Shape4", "Shape5"})
        QCOMPARE(accessible(other)->text(QAccessible::Description), QStringLiteral("inactif"));
    press("Elect");
    QCOMPARE(said(), QStringList({"Électrode sur l’axone du motoneurone"}));
    QCOMPARE(accessible("Shape3")->text(QAccessible::Description), QStringLiteral("excitateur"));
    // The mouse is heard as well as the keyboard.
    QWidget *hotspot = component("Shape5");
    // Sent to the native window at the hotspot's place in it, so that Qt itself has to find the
    // widget under the pointer.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, hotspot->mapTo(form.get(), QPoint(20, 20)));
    QCOMPARE(said(), QStringList({"Neurone 5\u00a0: excitateur"}));
}

void AccessibilityTest::theMuscleAndTheOscilloscopeSayWhatTheyShow()
{
    // Both interfaces are fetched once and read again after each change, so the names have to
    // follow what is shown.
    QAccessibleInterface *muscle = accessible("MuscleRel");
    QAccessibleInterface *screen = accessible("Oscillo");
    QCOMPARE(muscle->role(), QAccessible::Graphic);
    QCOMPARE(muscle->text(QAccessible::Name), QStringLiteral("Muscle relâché"));
    QCOMPARE(screen->text(QAccessible::Name), QStringLiteral("Écran de l’oscilloscope\u00a0: vide"));
    // Reached from the keyboard, as a reader reaches the controls.
    QVERIFY(muscle->state().focusable);
    QVERIFY(screen->state().focusable);
    QCOMPARE(accessible("PanelO")->text(QAccessible::Name), QStringLiteral("Oscilloscope"));
    // Three excitatory neurons with the electrode left at the cell body: enough for an action
    // potential and a contraction.
    for (const char *n : {"Shape1", "Shape2", "Shape3"})
        press(n);
    playRun();
    QCOMPARE(muscle->text(QAccessible::Name), QStringLiteral("Muscle contracté"));
    QVERIFY(screen->text(QAccessible::Name)
                .startsWith(QStringLiteral("Écran de l’oscilloscope\u00a0: potentiel d’action enregistré au "
                                           "niveau du corps cellulaire, ")));
    // Drops the run's sentences, so that only the clearing is heard below.
    said();
    form->Effacer1Click();
    QCOMPARE(screen->text(QAccessible::Name), QStringLiteral("Écran de l’oscilloscope\u00a0: vide"));
    QCOMPARE(said(), QStringList({"Écran de l’oscilloscope effacé"}));
    // The next run starts with the muscle relaxed again.
    press("ButDepart");
    QTRY_VERIFY(form->run().isRunning());
    QCOMPARE(muscle->text(QAccessible::Name), QStringLiteral("Muscle relâché"));
    QTRY_VERIFY_WITH_TIMEOUT(!form->run().isRunning(), 10000);
}

void AccessibilityTest::theSummaryKeySaysTheSceneAndTheLastResultAtAnyMoment()
{
    auto summaryKey = [this] { QTest::keyClick(form->windowHandle(), Qt::Key_F2); };
    summaryKey();
    QCOMPARE(said(),
        QStringList(
            {"Aucun neurone excitateur. Aucun neurone inhibiteur. Électrode sur le corps cellulaire du "
             "motoneurone. Aucune simulation lancée"}));
    // "12100" presses neuron 1 once, neuron 2 twice and neuron 3 once, which makes 1 and 3
    // excitatory and 2 inhibitory; true then moves the electrode to the axon.
    setUpScene("12100", true, [this](const char *name) { press(name); });
    press("ButDepart");
    QTRY_VERIFY(form->run().isRunning());
    said();
    // During a run too, when every other key is ignored.
    summaryKey();
    const QString scene
        = QStringLiteral("Neurones excitateurs\u00a0: 1 et 3. Neurone inhibiteur\u00a0: 2. Électrode sur "
                         "l’axone du motoneurone. ");
    QCOMPARE(said(), QStringList({scene + "Simulation en cours"}));
    QTRY_VERIFY_WITH_TIMEOUT(!form->run().isRunning(), 10000);
    // Starts at the colon because the summary puts "Dernier résultat" in front of it.
    const QString result
        = QStringLiteral("\u00a0: aucune variation du potentiel de membrane enregistrée au niveau de "
                         "l’axone, le tracé reste plat au repos, à moins 70\u00a0millivolts\u202f; le muscle "
                         "reste relâché");
    // Cleared, the screen no longer shows it; the summary still says it.
    form->Effacer1Click();
    said();
    summaryKey();
    QCOMPARE(said(), QStringList({scene + "Dernier résultat" + result}));
}

void AccessibilityTest::theAboutBoxHeldInsideAnotherWindowIsStillADialog()
{
    QWidget holder;
    ui::TFormAbout about;
    // Qt::Widget makes the box a plain child instead of a window of its own, so its role can't
    // come from being a window.
    about.setParent(&holder, Qt::Widget);
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->role(), QAccessible::Dialog);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name), QStringLiteral("A propos"));
    about.setParent(nullptr);
    ui::TFormAbout own;
    QCOMPARE(QAccessible::queryAccessibleInterface(&own)->role(), QAccessible::Dialog);
}

void AccessibilityTest::aRunIsToldAsItGoesThenItsResult_data()
{
    QTest::addColumn<QString>("presses"); // per neuron: 1 excitatory, 2 inhibitory
    QTest::addColumn<bool>("onAxon");
    QTest::addColumn<QStringList>("told"); // "tick sentence", the result last
    for (const TableRun &run : runTable()) {
        QStringList told;
        // For example, tick 12 gives "12 " followed by the sentence, so one string comparison
        // checks both the words and their moment.
        for (const auto &[tick, sentence] : run.said)
            told << QString::number(tick) + u' ' + QString::fromStdString(sentence);
        // The table records whether the electrode is at the cell body, the test whether it is on
        // the axon, hence the negation.
        QTest::newRow(run.name().c_str()) << QString::fromStdString(run.presses) << !run.atSoma << told;
    }
}

// Each sentence on its tick, through the announcer that screen readers hear.
void AccessibilityTest::aRunIsToldAsItGoesThenItsResult()
{
    QFETCH(QString, presses);
    QFETCH(bool, onAxon);
    QFETCH(QStringList, told);
    setUpScene(presses, onAxon, [this](const char *name) { press(name); });
    said();
    QStringList heard;
    // The slot runs inside the signal, so the tick read is the one at which the sentence is said.
    // It holds references to local variables, so it is disconnected before they go.
    connect(form->description()->announcer(), &ui::Announcer::announced, this,
        [&](const QString &sentence) { heard << QString::number(form->run().Tick()) + u' ' + sentence; });
    press("ButDepart");
    QTRY_VERIFY(form->run().isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!form->run().isRunning(), 10000);
    disconnect(form->description()->announcer(), nullptr, this, nullptr);
    QCOMPARE(heard, told);
    // Cuts at the first space, which ends the tick number, and keeps the spaces of the sentence
    // itself.
    const QString result = told.last().section(u' ', 1);
    // A reader comes to each notification's event late on a busy machine and
    // reads its name then: each sentence of the run is still the name of the
    // notification that said it, and the one still shown says the result.
    QStringList names;
    QStringList shown;
    for (QWidget *announcement : form->findChildren<QWidget *>(QStringLiteral("Annonce"))) {
        QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcement);
        QCOMPARE(notification->role(), QAccessible::Notification);
        names << notification->text(QAccessible::Name);
        if (announcement->isVisible())
            shown << names.last();
    }
    // Only presence is checked here; order and ticks were settled by comparing heard with told.
    for (const QString &sentence : told)
        QVERIFY2(names.contains(sentence.section(u' ', 1)), qPrintable(sentence));
    // Exactly one notification may remain visible, and it must be the one with the result.
    QCOMPARE(shown, QStringList{result});
}

void AccessibilityTest::menuItemsNameTheirShortcutsAsTheScreenShowsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("Quitter1") << "Quitter"
                              << "Alt+F4";
    QTest::newRow("Effacrelcran1") << "Effacer l'écran"
                                   << "Suppr";
    QTest::newRow("Obtenirdelaide1") << "Obtenir de l'aide"
                                     << "F1";
    // An empty shortcut means that the item has none, and the test then expects no key binding at
    // all.
    QTest::newRow("Aproposdecelogiciel1") << "A propos de ce logiciel"
                                          << "";
    QTest::newRow("Enregistrerlimagedelcran1") << "Enregistrer l'image de l'écran"
                                               << "Ctrl+S";
    QTest::newRow("Effacer1") << "Effacer"
                              << "Suppr";
    QTest::newRow("Aide1") << "Aide"
                           << "Maj+F1";
    QTest::newRow("Quitter2") << "Quitter ce module"
                              << "Alt+F4";
}

void AccessibilityTest::menuItemsNameTheirShortcutsAsTheScreenShowsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, shortcut);
    QAccessibleInterface *item = accessible(QTest::currentDataTag());
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Accelerator), shortcut);
    QAccessibleActionInterface *actions = item->actionInterface();
    // An item with no action gives an empty action name here instead of an index out of range.
    const QStringList bindings = actions->keyBindingsForAction(actions->actionNames().value(0));
    // Two empty fields come before the shortcut in a binding, so "Suppr" is expected as ";;Suppr".
    QCOMPARE(bindings, shortcut.isEmpty() ? QStringList() : QStringList{";;" + shortcut});
    // Its menu, named, holds it.
    QAccessibleInterface *menu = item->parent();
    QVERIFY(!menu->text(QAccessible::Name).isEmpty());
    // The item names its parent, and that parent must in turn list the item among its children.
    QVERIFY(menu->indexOfChild(item) >= 0);
}

// Creates the QApplication before the tests run, so qApp is valid in initTestCase. The moc output
// is included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
