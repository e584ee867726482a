// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui {

// Says a sentence to whoever listens through the accessibility interfaces:
// screen readers read a notification out when it shows, so each sentence
// shows it anew. It takes no room and paints nothing; the last sentence stays
// its name, for a screen reader that looks again. It stays hidden until its
// first sentence, and again whenever its window is hidden (a window of its
// own or one held inside another), so that showing the window does not say
// the last sentence again.
class Announcer : public QWidget {
    Q_OBJECT
public:
    Announcer(const QString &first, QWidget *parent);

    void announce(const QString &sentence);
    QString sentence() const { return m_sentence; }

signals:
    void announced(const QString &sentence);

protected:
    bool event(QEvent *event) override;

private:
    QString m_sentence;
};

} // namespace ui
