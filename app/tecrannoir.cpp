#include "tecrannoir.h"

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
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        // Shown from the event loop rather than from inside the activation.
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
