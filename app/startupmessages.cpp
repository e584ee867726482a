// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupmessages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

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

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // stderr is unbuffered, so the sentence is out before _Exit, which flushes nothing and
        // runs no destructors.
        std::fputs(sentence, stderr);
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
