// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announced.h"
#include "announcer.h"
#include "frenchtranslation.h"
#include "scenedescription.h"
#include "scenetexts.h"
#include "tformquelvane.h"
#include "voice.h"
#include "windowfixture.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <thread>

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// A service that writes down what it is asked to say; "" is a cut.
struct Recorder : ui::SpeechService {
    explicit Recorder(std::vector<std::string> &log)
        : said(log)
    {
    }
    void say(const std::string &sentence) override { said.push_back(sentence); }
    std::vector<std::string> &said;
};

} // namespace

// V, the module's own voice, in the window: what turns it on and off, and
// what it passes on to the speech service. The window's test runs with no
// speech service to reach (SPEECHD_ADDRESS names a socket that is not there);
// what the voice says through a real one is heard by e2e-voice.
class VoiceTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ui::installFrenchTranslation(*qApp)); }
    void init();
    void cleanup() { closeWindow(); }

    void theVoiceReachesItsServiceOnlyOnceTurnedOnAndPassesOnlyWhatComesWhileOn();
    void aServiceThatFailsOrNeverAnswersIsSaidUnavailableOnce_data();
    void aServiceThatFailsOrNeverAnswersIsSaidUnavailableOnce();
    void vTurnsTheVoiceOnAndOffFromEveryControlAndDuringARun();
    void vIsIgnoredInAnOpenMenuAsOtherPlainLettersAre();
    void withNoSpeechServiceItIsSaidOnceThatTheVoiceIsNotAvailable();

private:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->windowHandle(), k, modifiers);
    }
    QStringList said() { return takeSaid(*spy); }

    std::unique_ptr<QSignalSpy> spy;
};

void VoiceTest::init()
{
    openWindow();
    spy = std::make_unique<QSignalSpy>(form->description()->announcer(), &ui::Announcer::announced);
}

void VoiceTest::theVoiceReachesItsServiceOnlyOnceTurnedOnAndPassesOnlyWhatComesWhileOn()
{
    std::vector<std::string> said;
    int connections = 0;
    ui::Voice voice(nullptr, [&](ui::Answered) {
        ++connections;
        return std::make_unique<Recorder>(said);
    });
    voice.say(QStringLiteral("avant"));
    QCOMPARE(connections, 0);
    voice.setOn(true);
    QCOMPARE(connections, 1);
    voice.say(QStringLiteral("Neurone 3 : excitateur"));
    voice.setOn(false);
    voice.say(QStringLiteral("coupée"));
    voice.setOn(true);
    voice.say(QStringLiteral("Écran de l'oscilloscope effacé"));
    QCOMPARE(connections, 1);
    const std::vector<std::string> expected
        = {"Neurone 3 : excitateur", "", "Écran de l'oscilloscope effacé"};
    QCOMPARE(said, expected);
}

void VoiceTest::aServiceThatFailsOrNeverAnswersIsSaidUnavailableOnce_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::newRow("never answers") << QList<bool>{};
    QTest::newRow("cannot be reached") << QList<bool>{false};
    QTest::newRow("reached, then stops answering") << QList<bool>{true, false};
    QTest::newRow("cannot be reached, and says so twice") << QList<bool>{false, false};
}

void VoiceTest::aServiceThatFailsOrNeverAnswersIsSaidUnavailableOnce()
{
    QFETCH(QList<bool>, answers);
    std::vector<std::string> said;
    ui::Answered answered;
    ui::Voice voice(
        nullptr,
        [&](ui::Answered a) {
            answered = std::move(a);
            return std::make_unique<Recorder>(said);
        },
        50);
    QSignalSpy unavailable(&voice, &ui::Voice::unavailable);
    voice.setOn(true);
    // From a thread of the service's own, as a real one answers.
    std::thread service([&] {
        for (bool reached : answers)
            answered(reached);
    });
    service.join();
    QTRY_COMPARE(unavailable.count(), 1);
    // Every answer has been taken in once a call queued after them has come.
    bool after = false;
    QMetaObject::invokeMethod(
        &voice, [&after] { after = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(after);
    QCOMPARE(unavailable.count(), 1);
}

void VoiceTest::vTurnsTheVoiceOnAndOffFromEveryControlAndDuringARun()
{
    const QStringList on{text(sim::kVoiceOnSentence)}, off{text(sim::kVoiceOffSentence)};
    for (std::string_view name : sim::layout::kTabOrder) {
        const QString control = text(name);
        form->findChild<QWidget *>(control)->setFocus(Qt::TabFocusReason);
        said();
        key(Qt::Key_V);
        QVERIFY2(form->voice()->isOn(), qPrintable(control));
        QCOMPARE(said().mid(0, 1), on);
        key(Qt::Key_V);
        QVERIFY2(!form->voice()->isOn(), qPrintable(control));
        QCOMPARE(said().mid(0, 1), off);
    }
    timer()->setInterval(100);
    form->ButDepartClick();
    QVERIFY(form->run().isRunning());
    said();
    key(Qt::Key_V);
    QVERIFY(form->voice()->isOn());
    QCOMPARE(said().mid(0, 1), on);
    QTRY_VERIFY_WITH_TIMEOUT(!form->run().isRunning(), 10000);
}

void VoiceTest::vIsIgnoredInAnOpenMenuAsOtherPlainLettersAre()
{
    auto *popup = form->popupMenu();
    popup->popup(form->mapToGlobal(QPoint(100, 100)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::keyClick(popup, Qt::Key_V);
    QVERIFY(!form->voice()->isOn());
    popup->close();
    // The same key once the menu is gone.
    key(Qt::Key_V);
    QVERIFY(form->voice()->isOn());
}

void VoiceTest::withNoSpeechServiceItIsSaidOnceThatTheVoiceIsNotAvailable()
{
    const QString unavailable = text(sim::kVoiceUnavailableSentence);
    key(Qt::Key_V);
    QTRY_VERIFY_WITH_TIMEOUT(spy->count() >= 2, 10000);
    QCOMPARE(said(), QStringList({text(sim::kVoiceOnSentence), unavailable}));
    // Off and on again, then a summary: the window works on, and says it only the once.
    key(Qt::Key_V);
    key(Qt::Key_V);
    key(Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(spy->count() >= 3, 10000);
    const QStringList next = said();
    QVERIFY2(!next.contains(unavailable), qPrintable(next.join(u'|')));
    QCOMPARE(next.size(), 3);
}

QTEST_MAIN(VoiceTest)
#include "tst_voice.moc"
