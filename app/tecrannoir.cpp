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
    setCursor(Qt::ForbiddenCursor);
    FormCreate();
    m_filledByWindowSystem = fillBlackByWindowSystem(*this);
}

QPaintEngine *TEcranNoir::paintEngine() const
{
    return m_filledByWindowSystem ? nullptr : QWidget::paintEngine();
}

void TEcranNoir::FormCreate()
{
    // Sized before it is shown: with no window manager to maximise it, a
    // full-screen request alone would leave a small window.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

bool TEcranNoir::event(QEvent *event)
{
    // The backdrop is the program's only window when it is shown, so its first
    // show is its activation. Waiting for the window system to activate it
    // would cost a round trip, and a desktop that refuses focus to a new
    // window would leave the screen black for good; whichever comes first
    // counts, once.
    const bool activation = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (activation && !m_activationPosted) {
        m_activationPosted = true;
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
    // From now on the backdrop takes no input; over it the pointer is an arrow.
    setCursor(Qt::ArrowCursor);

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
