// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announced.h"
#include "announcer.h"
#include "frenchtranslation.h"
#include "scenedescription.h"
#include "scenetexts.h"
#include "tformquelvane.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using ui::TFormQuelvane;

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

// S, the oscilloscope's sound, in the window: its key from every control and
// during a run, what it says, and a window that goes on as ever when no
// sound server answers. What the sound itself sounds like is heard by the
// end-to-end test, through a real server.
class SoundTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void theSoundIsOffAtStartAndSTurnsItOnAndOffFromEveryControl();
    void sWorksDuringARunAndIsIgnoredInAnOpenMenu();
    void withNoSoundServerSIsSaidToHaveNoSoundAndTheModuleGoesOn();

private:
    void key(Qt::Key k) { QTest::keyClick(form->windowHandle(), k); }
    QStringList said() { return takeSaid(*spy); }

    QTemporaryDir dir;
    int silentServer = -1;
    std::unique_ptr<QSignalSpy> spy;
};

void SoundTest::initTestCase()
{
    QVERIFY(ui::installFrenchTranslation(*qApp));
    // A server that takes the connection and never answers: the sound stays
    // on its way for as long as the window waits for nothing.
    silentServer = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("silent")));
    QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    QVERIFY(bind(silentServer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(listen(silentServer, 16) == 0);
    qputenv("PULSE_SERVER", "unix:" + path);
}

void SoundTest::cleanupTestCase() { close(silentServer); }

void SoundTest::init()
{
    openWindow();
    spy = std::make_unique<QSignalSpy>(form->description()->announcer(), &ui::Announcer::announced);
}

void SoundTest::cleanup()
{
    spy.reset();
    closeWindow();
}

void SoundTest::theSoundIsOffAtStartAndSTurnsItOnAndOffFromEveryControl()
{
    QVERIFY(!form->isSoundOn());
    bool on = false;
    for (std::string_view control : sim::layout::kTabOrder) {
        component(std::string(control).c_str())->setFocus(Qt::TabFocusReason);
        key(Qt::Key_S);
        on = !on;
        QCOMPARE(form->isSoundOn(), on);
        QCOMPARE(said(), QStringList{text(on ? sim::kSoundOnSentence : sim::kSoundOffSentence)});
        // The key changes nothing of the scene.
        QCOMPARE(form->scene().NeuronState(1), 0);
        QVERIFY(form->scene().ElectrodeAtSoma());
    }
}

void SoundTest::sWorksDuringARunAndIsIgnoredInAnOpenMenu()
{
    timer()->setInterval(100);
    form->ShapeMouseDown(1);
    said();
    form->ButDepartClick();
    QVERIFY(!form->acceptsInput());
    key(Qt::Key_S);
    QVERIFY(form->isSoundOn());
    key(Qt::Key_S);
    QVERIFY(!form->isSoundOn());
    QCOMPARE(said().filter(QStringLiteral("Son ")),
        (QStringList{text(sim::kSoundOnSentence), text(sim::kSoundOffSentence)}));
    playToEnd();

    // In an open menu, a letter is the menu's, as every other one.
    QMenu *menu = form->menuBar()->actions().first()->menu();
    QVERIFY(menu);
    form->menuBar()->setActiveAction(menu->menuAction());
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_S);
    QVERIFY(!form->isSoundOn());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(said().filter(QStringLiteral("Son ")), QStringList{});
}

void SoundTest::withNoSoundServerSIsSaidToHaveNoSoundAndTheModuleGoesOn()
{
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("none"))));
    key(Qt::Key_S);
    QStringList heard;
    QTRY_VERIFY_WITH_TIMEOUT((heard += said()).size() >= 2, 10000);
    QCOMPARE(heard, (QStringList{text(sim::kSoundOnSentence), text(sim::kSoundUnavailableSentence)}));
    QVERIFY(!form->isSoundOn());
    // A run goes as ever; S says again that there is no sound, and only then.
    form->ShapeMouseDown(1);
    form->ShapeMouseDown(2);
    form->ShapeMouseDown(3);
    form->ButDepartClick();
    playToEnd();
    QCOMPARE(form->shownScope(), sim::ScopePicture::Osci3);
    QCOMPARE(said().filter(text(sim::kSoundUnavailableSentence)), QStringList{});
    key(Qt::Key_S);
    QCOMPARE(said(), QStringList{text(sim::kSoundUnavailableSentence)});
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
