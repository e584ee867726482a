// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupmessages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// Startup messages are copied here instead of printed, then replayed in order through the handler
// that was in place before. The strings are deep copies because a context holds bare pointers that
// may not outlive the handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock; // messages may come from Qt's own threads
QList<HeldMessage> held;
QtMessageHandler usual = nullptr;
const char *sentence = "";

bool heldSays(const char *words)
{
    const std::lock_guard lock(heldLock);
    return std::any_of(held.cbegin(), held.cend(),
        [words](const HeldMessage &m) { return m.text.contains(QLatin1StringView(words)); });
}

// What is missing, for a school's IT, when the user asked for a window system
// of their own (QT_QPA_PLATFORM): Qt's own words (Qt 6.4's) tell a platform it
// has not from one it has but could not open. X11's is the given sentence.
std::string sentenceFor(const QString &fatalText)
{
    const char *asked = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = asked ? asked : "";
    if (platform.empty() || (platform.rfind("xcb", 0) == 0 && platform.find(';') == std::string::npos))
        return sentence;
    const std::string start = "Quelvane a besoin d'un écran graphique, et ";
    if (heldSays("Could not find the Qt platform plugin")) {
        const QString availableAfter = QStringLiteral("Available platform plugins are:");
        const qsizetype at = fatalText.indexOf(availableAfter);
        QString available = at < 0 ? QString() : fatalText.mid(at + availableAfter.size()).trimmed();
        if (available.endsWith(u'.'))
            available.chop(1);
        return start + "Qt n'a pas de plateforme graphique « " + platform + " » (QT_QPA_PLATFORM)"
            + (available.isEmpty() ? std::string() : " : il a " + available.toStdString()) + ".\n";
    }
    if (platform.rfind("wayland", 0) == 0 && platform.find(';') == std::string::npos) {
        const char *socket = std::getenv("WAYLAND_DISPLAY");
        return start + "aucun compositeur Wayland n'est accessible (QT_QPA_PLATFORM=" + platform + ", "
            + (socket && *socket ? "WAYLAND_DISPLAY=" + std::string(socket) : "WAYLAND_DISPLAY non défini")
            + ").\n";
    }
    return start + "la plateforme graphique « " + platform + " » (QT_QPA_PLATFORM) n'a pu en ouvrir aucun.\n";
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(sentenceFor(text).c_str(), stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void holdStartupMessages(const char *fatalSentence)
{
    // Only the pointer is kept, so the text must outlive the holding period.
    sentence = fatalSentence;
    usual = qInstallMessageHandler(holdBack);
}

void releaseStartupMessages()
{
    // Restored before the lock is taken: a message logged during the replay would otherwise enter
    // holdBack and wait on this same lock.
    qInstallMessageHandler(usual);
    // A context's missing parts are null, not empty, for the handler.
    auto orNull = [](const QByteArray &part) { return part.isNull() ? nullptr : part.constData(); };
    const std::lock_guard lock(heldLock);
    for (const HeldMessage &m : std::as_const(held)) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        usual(m.type, context, m.text);
    }
    held.clear();
}
