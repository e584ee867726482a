// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusring.h"
#include "frenchtranslation.h"
#include "pictureview.h"
#include "tformquelvane.h"
#include "windowfixture.h"
#include "windowstyle.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <utility>

using sim::ScopePicture;
using ui::TFormQuelvane;

namespace {

// While it lives, what screen readers are told of the focus: the name of each
// object said to take it, menu items included, in order. (Qt tells them
// nothing on a platform without a reader, unless told one listens.)
class FocusHeard {
public:
    FocusHeard()
    {
        s_heard = &m_heard;
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        m_previous = QAccessible::installUpdateHandler(&FocusHeard::record);
    }
    ~FocusHeard()
    {
        QAccessible::installUpdateHandler(m_previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        s_heard = nullptr;
    }
    FocusHeard(const FocusHeard &) = delete;
    FocusHeard &operator=(const FocusHeard &) = delete;

    // What was told since the last call.
    QStringList take() { return std::exchange(m_heard, {}); }

private:
    static void record(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Focus && s_heard)
            *s_heard << event->accessibleInterface()->text(QAccessible::Name);
    }

    static inline QStringList *s_heard = nullptr;
    QStringList m_heard;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

// The simulation window used from the keyboard alone, and the focus ring that
// shows where the keyboard is.
class KeyboardTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ui::installFrenchTranslation(*qApp)); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void tabAndShiftTabGoThroughTheControlsInReadingOrder();
    void spaceAndEnterActAsOneMousePress_data();
    void spaceAndEnterActAsOneMousePress();
    void aWholeRunFromTheKeyboardDrawsWhatTheMouseDraws();
    void shiftF10AndTheMenuKeyOpenThePopupAtTheFocusedControl_data();
    void shiftF10AndTheMenuKeyOpenThePopupAtTheFocusedControl();
    void anEscapeClosingThePopupTellsScreenReadersTheFocusIsBackOnTheControl_data();
    void anEscapeClosingThePopupTellsScreenReadersTheFocusIsBackOnTheControl();
    void aBarMenuOpenedByItsAltKeyStaysOpenWhenTheAltPressComesLate_data();
    void aBarMenuOpenedByItsAltKeyStaysOpenWhenTheAltPressComesLate();
    void everyKeyIsIgnoredDuringARunAndTheFocusStaysOnTheStartButton();
    void theRingShowsOnlyAfterKeyboardUseAndNeverChangesTheScene();
    void mouseClicksLeaveTheFocusAndTheScreenAsTheyWere();
    void aControlsHintShowsWhenTabBringsTheFocusAndTheNextKeyHidesIt();
    void theBarShowsItsHighlightedTitleWhileItKeepsTheKeyboardAfterEscape_data();
    void theBarShowsItsHighlightedTitleWhileItKeepsTheKeyboardAfterEscape();

private:
    QString focused() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->windowHandle(), k, modifiers);
    }
    // The menus of the bar, each by its Alt key: columns letter and menu.
    static void barMenus()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "Fichier1";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "Affichage1";
        QTest::newRow("Alt+I") << int(Qt::Key_I) << "Aide2";
    }
    void tabTo(const char *name)
    {
        for (int i = 0; i < 10 && focused() != QLatin1String(name); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused(), QString::fromLatin1(name));
    }
};

void KeyboardTest::tabAndShiftTabGoThroughTheControlsInReadingOrder()
{
    // The window starts with the first neuron focused, the ring not shown.
    QCOMPARE(focused(), QStringLiteral("Shape1"));
    QVERIFY(!form->focusRing()->isRingShown());
    // The list begins with the second control because the first already has the focus. Eleven Tabs
    // therefore make one full round and end on Shape1 again.
    const QStringList order = {"Shape2", "Shape3", "Shape4", "Shape5", "Elect", "ButDepart", "Oscillo",
        "MuscleRel", "ButEffacer", "ButSortir", "Shape1"};
    QStringList seen;
    for (int i = 0; i < order.size(); ++i) {
        key(Qt::Key_Tab);
        seen << focused();
        QVERIFY(form->focusRing()->isRingShown());
        QCOMPARE(form->focusRing()->target(), QApplication::focusWidget());
    }
    QCOMPARE(seen, order);
    seen.clear();
    for (int i = 0; i < order.size(); ++i) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        seen << focused();
    }
    // The walk back starts from Shape1 too, so its first step wraps round to the last control,
    // ButSortir.
    QStringList backwards = {"ButSortir", "ButEffacer", "MuscleRel", "Oscillo", "ButDepart", "Elect",
        "Shape5", "Shape4", "Shape3", "Shape2", "Shape1"};
    QCOMPARE(seen, backwards);
}

void KeyboardTest::spaceAndEnterActAsOneMousePress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Seven controls with two keys each, plus the keypad row below, make fifteen rows.
    for (const char *control :
        {"Shape1", "Shape3", "Shape5", "Elect", "ButDepart", "ButEffacer", "ButSortir"}) {
        QTest::addRow("%s, Space", control) << QString::fromLatin1(control) << int(Qt::Key_Space);
        QTest::addRow("%s, Enter", control) << QString::fromLatin1(control) << int(Qt::Key_Return);
    }
    QTest::addRow("Shape2, keypad Enter") << QStringLiteral("Shape2") << int(Qt::Key_Enter);
}

void KeyboardTest::spaceAndEnterActAsOneMousePress()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    // A twin window takes one mouse press where this one takes the key.
    auto twin = shownWindow();
    QVERIFY(twin);
    for (TFormQuelvane *f : {form.get(), twin.get()})
        f->showRecordedScope(ScopePicture::Osci2);
    QSignalSpy closedByKey(form.get(), &TFormQuelvane::closed);
    QSignalSpy closedByMouse(twin.get(), &TFormQuelvane::closed);
    click(*twin, control.toLatin1().constData());

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    tabTo(control.toLatin1().constData());
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);

    QCOMPARE(closedByKey.count(), closedByMouse.count());
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(form->scene().NeuronState(n), twin->scene().NeuronState(n));
    QCOMPARE(form->scene().ElectrodeAtSoma(), twin->scene().ElectrodeAtSoma());
    QCOMPARE(form->run().isRunning(), twin->run().isRunning());
    QCOMPARE(form->shownScope(), twin->shownScope());
    QCOMPARE(scene(), scene(*twin));
    // Each control does something of its own.
    const bool changed = form->scene().NeuronState(1) + form->scene().NeuronState(3)
            + form->scene().NeuronState(2) + form->scene().NeuronState(5)
        || !form->scene().ElectrodeAtSoma() || form->run().isRunning()
        || form->shownScope() == ScopePicture::Oscivide || closedByKey.count() == 1;
    QVERIFY(changed);
    playToEnd();
    playToEnd(*twin);
}

void KeyboardTest::aWholeRunFromTheKeyboardDrawsWhatTheMouseDraws()
{
    auto twin = shownWindow();
    QVERIFY(twin);
    for (const char *name : {"Shape1", "Shape2", "Shape2", "Shape3", "Shape4", "Shape5", "Elect"})
        click(*twin, name);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    key(Qt::Key_Space); // neuron 1, focused from the start
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
    }
    key(Qt::Key_Tab);
    key(Qt::Key_Return); // the electrode, to the axon
    QCOMPARE(scene(), scene(*twin));
    QCOMPARE(form->scene().NeuronState(2), 2);

    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("ButDepart"));
    key(Qt::Key_Return);
    click(*twin, "ButDepart");
    playToEnd();
    playToEnd(*twin);
    QCOMPARE(form->shownScope(), ScopePicture::OsciPA);
    QCOMPARE(form->shownScope(), twin->shownScope());
    QCOMPARE(form->frontMuscle(), twin->frontMuscle());
    QCOMPARE(scene(), scene(*twin));
}

void KeyboardTest::shiftF10AndTheMenuKeyOpenThePopupAtTheFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10 on neuron 4") << "Shape4" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu on neuron 1") << "Shape1" << int(Qt::Key_Menu) << 0;
    QTest::newRow("Menu on the electrode") << "Elect" << int(Qt::Key_Menu) << 0;
    QTest::newRow("Shift+F10 on Départ") << "ButDepart" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu on the door") << "ButSortir" << int(Qt::Key_Menu) << 0;
}

void KeyboardTest::shiftF10AndTheMenuKeyOpenThePopupAtTheFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    tabTo(control.toLatin1().constData());
    const QImage before = scene();
    QTest::keyClick(form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu *popup = form->popupMenu();
    QTRY_VERIFY(popup->isVisible());
    QWidget *w = component(control.toLatin1().constData());
    // At its centre, or as near as the screen's edge lets it.
    QVERIFY(popup->geometry().contains(w->mapToGlobal(w->rect().center())));
    QCOMPARE(scene(), before);
    QCOMPARE(popup->activeAction(), popup->actions().constFirst());
    // The pop-up works from the keyboard too, and the focus comes back.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(focused(), control);
    QVERIFY(form->focusRing()->isRingShown());
}

void KeyboardTest::anEscapeClosingThePopupTellsScreenReadersTheFocusIsBackOnTheControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("arrowKeys");
    QTest::addColumn<QString>("name");
    QTest::newRow("Shift+F10 on neuron 4, Escape at once")
        << "Shape4" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 0 << "Neurone 4";
    QTest::newRow("Menu on Départ, Escape at once") << "ButDepart" << int(Qt::Key_Menu) << 0 << 0 << "Départ";
    QTest::newRow("Menu on the electrode, Escape after Up")
        << "Elect" << int(Qt::Key_Menu) << 0 << 1 << "Électrode";
}

void KeyboardTest::anEscapeClosingThePopupTellsScreenReadersTheFocusIsBackOnTheControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, arrowKeys);
    QFETCH(QString, name);
    tabTo(control.toLatin1().constData());
    FocusHeard heard;
    QTest::keyClick(form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu *popup = form->popupMenu();
    QTRY_VERIFY(popup->isVisible());
    for (int i = 0; i < arrowKeys; ++i)
        QTest::keyClick(popup, Qt::Key_Up);
    heard.take();
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(focused(), control);
    // Once, and nothing else: a reader told nothing stays on the window.
    QCOMPARE(heard.take(), QStringList{name});
}

void KeyboardTest::aBarMenuOpenedByItsAltKeyStaysOpenWhenTheAltPressComesLate_data() { barMenus(); }

void KeyboardTest::aBarMenuOpenedByItsAltKeyStaysOpenWhenTheAltPressComesLate()
{
    // As Qt's bridge to a screen reader delivers the keys: each press meets
    // the shortcuts as it is made, and reaches the widgets later, a copy
    // posted once the reader has let it go.
    const auto pressHeldBack = [](QWindow *window, QKeyCombination keys) {
        QTest::sendKeyEvent(QTest::Shortcut, window, keys.key(), QString(), keys.keyboardModifiers());
    };
    // Once the copy is delivered, it has done what it does, and what it
    // set going through the event queue has come too.
    const auto letGo = [](QWindow *window, Qt::Key k) {
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, k, Qt::AltModifier));
        QCoreApplication::sendPostedEvents(window, QEvent::KeyPress);
        QCoreApplication::processEvents();
    };
    QFETCH(int, letter);
    QFETCH(QString, menu);
    QMenu *opened = nullptr;
    for (QAction *item : form->menuBar()->actions())
        if (item->objectName() == menu)
            opened = item->menu();
    QVERIFY(opened);
    tabTo("ButDepart");
    pressHeldBack(form->windowHandle(), QKeyCombination(Qt::Key_Alt));
    // The letter's shortcut opens the menu at once; then Alt arrives.
    pressHeldBack(form->windowHandle(), QKeyCombination(Qt::AltModifier, Qt::Key(letter)));
    QTRY_VERIFY(opened->isVisible());
    letGo(form->windowHandle(), Qt::Key_Alt);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->activeAction(), opened->actions().constFirst());
    // Alt pressed in the open menu still closes it.
    pressHeldBack(opened->windowHandle(), QKeyCombination(Qt::Key_Alt));
    letGo(opened->windowHandle(), Qt::Key_Alt);
    QTRY_VERIFY(!opened->isVisible());
}

void KeyboardTest::everyKeyIsIgnoredDuringARunAndTheFocusStaysOnTheStartButton()
{
    key(Qt::Key_Space); // neuron 1 excitatory
    tabTo("ButDepart");
    timer()->setInterval(100);
    key(Qt::Key_Space);
    QVERIFY(form->run().isRunning());
    QVERIFY(!component("ButDepart")->isEnabled());
    QCOMPARE(focused(), QStringLiteral("ButDepart"));

    QSignalSpy closed(form.get(), &TFormQuelvane::closed);
    for (const auto &[k, modifiers] :
        {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::ShiftModifier},
            {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Menu, Qt::NoModifier},
            {Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_F4, Qt::AltModifier}}) {
        key(k, modifiers);
        QCOMPARE(focused(), QStringLiteral("ButDepart"));
    }
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(form->scene().NeuronState(1), 1);

    playToEnd();
    QCOMPARE(focused(), QStringLiteral("ButDepart"));
    QVERIFY(form->focusRing()->isRingShown());
    QCOMPARE(form->shownScope(), ScopePicture::Osci1);
    // And the next run starts from the same key.
    key(Qt::Key_Space);
    QVERIFY(form->run().isRunning());
    playToEnd();
}

void KeyboardTest::theRingShowsOnlyAfterKeyboardUseAndNeverChangesTheScene()
{
    const ui::FocusRing *ring = form->focusRing();
    const QImage picture = scene();
    const QImage untouched = form->grab().toImage();
    QVERIFY(!ring->isRingShown());

    key(Qt::Key_Tab); // to neuron 2
    QVERIFY(ring->isRingShown());
    const QImage withRing = form->grab().toImage();
    QCOMPARE(scene(), picture);

    // The ring lies around the hotspot, a pixel clear of it: white outside, black within.
    QWidget *hotspot = component("Shape2");
    const QRect control(hotspot->mapTo(form.get(), QPoint(0, 0)), hotspot->size());
    const QRect ringArea = control.adjusted(-3, -3, 3, 3);
    QCOMPARE(ring->ringRect().translated(form->centralWidget()->pos()), ringArea);
    for (const QPoint p :
        {ringArea.topLeft(), ringArea.bottomRight(), QPoint(ringArea.center().x(), ringArea.top())})
        QCOMPARE(withRing.pixel(p), qRgb(255, 255, 255));
    for (const QPoint p : {control.topLeft() - QPoint(1, 1), control.topLeft() - QPoint(2, 2),
             QPoint(control.left() - 1, control.center().y()), control.bottomRight() + QPoint(2, 2)})
        QCOMPARE(withRing.pixel(p), qRgb(0, 0, 0));
    // Everywhere else, and inside the ring, the window is as it was.
    for (int y = 0; y < untouched.height(); ++y)
        for (int x = 0; x < untouched.width(); ++x) {
            const QPoint p(x, y);
            const bool onRing = ringArea.contains(p) && !control.contains(p);
            if (!onRing && withRing.pixel(p) != untouched.pixel(p))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
        }

    // A mouse press anywhere takes it away, leaving the focus where it was.
    QTest::mouseClick(
        form->windowHandle(), Qt::LeftButton, {}, component("Label8")->mapTo(form.get(), QPoint(5, 5)));
    QVERIFY(!ring->isRingShown());
    QCOMPARE(focused(), QStringLiteral("Shape2"));
    QCOMPARE(form->grab().toImage(), untouched);

    // Space on the focused control brings it back, as Tab does.
    key(Qt::Key_Space);
    QVERIFY(ring->isRingShown());
    QCOMPARE(form->scene().NeuronState(2), 1);
}

void KeyboardTest::mouseClicksLeaveTheFocusAndTheScreenAsTheyWere()
{
    // A twin window that never saw a key: the clicks draw the same pixels.
    auto twin = shownWindow();
    QVERIFY(twin);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The two keys cancel out as far as the focus goes, but they leave the ring shown here and not
    // in the twin. The first click then has a ring to remove.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier); // back on neuron 1, the ring shown
    std::vector<QImage> shots;
    for (TFormQuelvane *f : {form.get(), twin.get()}) {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        for (const char *name : {"Shape3", "Elect", "ButDepart"})
            click(*f, name);
        // The grabs are taken at rest, so a difference between them cannot come from two runs
        // caught at different ticks.
        playToEnd(*f);
        QCOMPARE(focused(), QStringLiteral("Shape1"));
        QVERIFY(!f->focusRing()->isRingShown());
        shots.push_back(f->grab().toImage());
    }
    QCOMPARE(shots[0], shots[1]);
}

void KeyboardTest::aControlsHintShowsWhenTabBringsTheFocusAndTheNextKeyHidesIt()
{
    // Not at the start: the window opens as the class sees it.
    QVERIFY(!QToolTip::isVisible());
    key(Qt::Key_Tab);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Neurone : cliquer pour activer / désactiver"));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(focused(), QStringLiteral("Shape2"));
    tabTo("ButDepart");
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Cliquer ici pour lancer la simulation"));
    // The screen has no hint of its own: none shows.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Oscillo"));
    QTRY_VERIFY(!QToolTip::isVisible());
    key(Qt::Key_Tab);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Muscle"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Cliquer ici pour lancer la simulation"));
    key(Qt::Key_Space);
    QTRY_VERIFY(!QToolTip::isVisible());
    playToEnd();
}

void KeyboardTest::theBarShowsItsHighlightedTitleWhileItKeepsTheKeyboardAfterEscape_data() { barMenus(); }

void KeyboardTest::theBarShowsItsHighlightedTitleWhileItKeepsTheKeyboardAfterEscape()
{
    QFETCH(int, letter);
    QFETCH(QString, menu);
    QMenuBar *bar = form->menuBar();
    // The program's own look, on the bar alone.
    const auto style = std::make_unique<ui::WindowStyle>();
    bar->setStyle(style.get());
    const auto plainStyle = qScopeGuard([bar] { bar->setStyle(nullptr); });
    QAction *title = nullptr;
    for (QAction *item : bar->actions())
        if (item->objectName() == menu)
            title = item;
    QVERIFY(title);
    const QRect titleRect = bar->actionGeometry(title);
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    const auto highlighted = [&](const QImage &shot, const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) == highlight)
                    return true;
        return false;
    };
    tabTo("ButDepart");
    const QImage plain = bar->grab().toImage();
    QVERIFY(!highlighted(plain, plain.rect()));

    key(Qt::Key(letter), Qt::AltModifier);
    QTRY_VERIFY(title->menu()->isVisible());
    const QImage open = bar->grab().toImage();
    QVERIFY(highlighted(open, titleRect));
    // Escape closes the menu; the bar keeps the keyboard and shows it, its
    // title as it was with the menu open, the rest of the bar untouched.
    QTest::keyClick(title->menu(), Qt::Key_Escape);
    QTRY_VERIFY(!title->menu()->isVisible());
    QVERIFY(bar->hasFocus());
    const QImage kept = bar->grab().toImage();
    QCOMPARE(kept.copy(titleRect), open.copy(titleRect));
    QImage rest = kept, plainRest = plain;
    for (QImage *shot : {&rest, &plainRest})
        for (int y = titleRect.top(); y <= titleRect.bottom(); ++y)
            for (int x = titleRect.left(); x <= titleRect.right(); ++x)
                shot->setPixel(x, y, 0);
    QCOMPARE(rest, plainRest);
    // Escape again gives the keyboard back to the control, and the bar is plain.
    key(Qt::Key_Escape);
    QCOMPARE(focused(), QStringLiteral("ButDepart"));
    QCOMPARE(bar->grab().toImage(), plain);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
