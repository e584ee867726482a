// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui {

// One sentence said to screen readers: a notification, which they read out
// when it shows. It takes no room and paints nothing. It stays hidden until
// it has a sentence, and again whenever what holds it is hidden (a window of
// its own or one held inside another), so that showing the window does not
// say the sentence again.
class Announcement : public QWidget {
    Q_OBJECT
public:
    Announcement(const QString &sentence, QWidget *parent);

    // Hidden, it takes its new name, which clients that keep names learn from
    // the change; shown again, it is read out.
    void say(const QString &sentence);
    QString sentence() const { return m_sentence; }

protected:
    bool event(QEvent *event) override;

private:
    QString m_sentence;
};

} // namespace ui
