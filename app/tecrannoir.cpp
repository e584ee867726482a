// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tecrannoir.h"

#include "serverbackground.h"
#include "tformquelvane.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TEcranNoir::TEcranNoir()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("EcranNoir"));
    setWindowTitle(QStringLiteral("Noir"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    FormCreate();
    m_filledByWindowSystem = fillBlackByWindowSystem(*this);
}

QPaintEngine *TEcranNoir::paintEngine() const
{
    return m_filledByWindowSystem ? nullptr : QWidget::paintEngine();
}

void TEcranNoir::paintItself()
{
    m_filledByWindowSystem = false;
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
}

void TEcranNoir::FormCreate()
{
    // X with no window manager leaves a window asked full screen at its own
    // size (tests/e2e/e2e.sh: the black backdrop on the bare server): sized
    // before it is shown.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

bool TEcranNoir::event(QEvent *event)
{
    // X with no window manager activates no window, and some desktops refuse
    // a new window the focus (tests/e2e/e2e.sh on the bare server,
    // latewindowmanager.sh): the backdrop is the program's only window when it
    // is shown, so its first show is its activation. Waiting for the window
    // system would cost a round trip, and could leave the screen black for
    // good; whichever comes first counts, once.
    const bool activation = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (activation && !m_activationPosted) {
        m_activationPosted = true;
        // The backdrop takes input only until the simulation window is shown,
        // and that window is shown before any input is read: the no-drop
        // pointer would never be seen, and looking it up in the cursor theme
        // is time spent on the way to the first frame. So it is given
        // only to a backdrop with nothing to show; otherwise the pointer over
        // the backdrop is the desktop's ordinary arrow, as it is over the
        // simulation window's own background.
        if (!m_form)
            setCursor(Qt::ForbiddenCursor);
        // Shown from the event loop rather than from inside the show.
        QTimer::singleShot(0, this, &TEcranNoir::FormActivate);
    }
    return QWidget::event(event);
}

void TEcranNoir::FormActivate()
{
    if (m_activated || !m_form)
        return;
    m_activated = true;

    // A modal display that ends when the window is closed, not when it is
    // hidden for the About box.
    QEventLoop display;
    connect(m_form, &ui::TFormQuelvane::closed, &display, &QEventLoop::quit);
    m_form->setWindowModality(Qt::ApplicationModal);
    m_form->show();
    m_form->activateWindow();
    display.exec();

    close();
}
