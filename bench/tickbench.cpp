// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The CPU cost of a run's tick in the real window (offscreen): the model's
// tick and the repaint of what it changed, and of a whole run of 24 ticks.
//   tickbench [benchmark options]
// And, with --lateness BUSY on an X display, how late the ticks and their
// frames come on a machine kept busy by BUSY busy loops: the real window's
// runs beside the floor's, a bare Qt window whose 100 ms timer moves a square.
//   tickbench --lateness BUSY [TICKS]

#include "tformquelvane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

ui::TFormQuelvane *window()
{
    static ui::TFormQuelvane *form = [] {
        auto *f = new ui::TFormQuelvane;
        f->show();
        QCoreApplication::processEvents();
        // Three excitatory inputs: every tick of the run has dots to draw.
        f->ShapeMouseDown(1);
        f->ShapeMouseDown(2);
        f->ShapeMouseDown(3);
        f->findChild<QTimer *>(QStringLiteral("Timer"))->setInterval(24 * 3600 * 1000);
        return f;
    }();
    return form;
}

void repaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

void tickAndRepaint(benchmark::State &state)
{
    ui::TFormQuelvane *form = window();
    for (auto _ : state) {
        if (!form->run().isRunning())
            form->ButDepartClick();
        form->TimerTimer();
        repaint();
    }
}
BENCHMARK(tickAndRepaint)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void wholeRun(benchmark::State &state)
{
    ui::TFormQuelvane *form = window();
    for (auto _ : state) {
        form->ButDepartClick();
        repaint();
        while (form->run().isRunning()) {
            form->TimerTimer();
            repaint();
        }
    }
}
BENCHMARK(wholeRun)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// --- Lateness on a busy machine -------------------------------------------

// The floor's ticking window: a bare Qt window of the same client area whose
// precise 100 ms timer moves a 16-pixel square, repainting the two places.
class FloorWindow : public QWidget {
public:
    FloorWindow()
    {
        setFixedSize(631, 445);
        timer.setInterval(100);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            update(square());
            x = (x + 16) % 600;
            update(square());
        });
    }
    QTimer timer;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 128));
        painter.fillRect(square(), Qt::black);
    }

private:
    QRect square() const { return {8 + x, 200, 16, 16}; }
    int x = 0;
};

// Each tick's lateness from the ideal grid of the timer's start, in ms: when
// its timer fires, and when its frame has reached the X server (the window's
// repaint done, then a round trip, which the server answers after drawing
// what came before).
struct Watch : QObject {
    QPointer<QWidget> window;
    QTimer *timer = nullptr;
    QElapsedTimer clock;
    qint64 startNs = 0;
    int fired = 0; // ticks of this turn
    int framed = 0; // and their frames
    std::vector<double> timerLate, frameLate, drawing; // drawing: from the timer to the frame
    xcb_connection_t *connection = nullptr;

    void begin()
    {
        startNs = clock.nsecsElapsed();
        fired = 0;
        framed = 0;
    }
    double lateMs(int tick) const { return double(clock.nsecsElapsed() - startNs) / 1e6 - 100.0 * tick; }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == timer && event->type() == QEvent::Timer && timer->isActive()) {
            ++fired;
            timerLate.push_back(lateMs(fired));
        }
        return false;
    }
    void frameDone()
    {
        if (framed >= fired)
            return;
        framed = fired;
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        frameLate.push_back(lateMs(fired));
        drawing.push_back(frameLate.back() - timerLate.back());
    }
};

Watch *watching = nullptr;

class WatchingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool result = QApplication::notify(receiver, event);
        // Qt delivers a widget window's repaint to the widget or, where it
        // asks the platform for the moment, to its QWindow.
        if (watching && event->type() == QEvent::UpdateRequest && watching->window
            && (receiver == watching->window
                || receiver == static_cast<QObject *>(watching->window->windowHandle())))
            watching->frameDone();
        return result;
    }
};

// Processes that spin until killed, as a busy machine's other work.
std::vector<pid_t> startBusyLoops(int count)
{
    std::vector<pid_t> loops;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            volatile unsigned long spins = 0;
            while (true)
                spins = spins + 1;
        }
        loops.push_back(pid);
    }
    return loops;
}

void printFigures(const char *who, std::vector<double> late)
{
    if (late.empty()) {
        std::printf("  %-44s no tick\n", who);
        return;
    }
    std::sort(late.begin(), late.end());
    auto at
        = [&late](double q) { return late[std::min(late.size() - 1, std::size_t(q * double(late.size())))]; };
    std::printf("  %-44s median %5.1f  95%% %5.1f  worst %5.1f ms (%zu ticks)\n", who, at(0.5), at(0.95),
        late.back(), late.size());
}

int measureLateness(int busy, int ticks)
{
    auto *native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native) {
        std::fputs("tickbench --lateness needs an X display (QT_QPA_PLATFORM=xcb)\n", stderr);
        return 1;
    }
    ui::TFormQuelvane form;
    form.show();
    form.ShapeMouseDown(1);
    form.ShapeMouseDown(2);
    form.ShapeMouseDown(3);
    FloorWindow floor;
    floor.move(0, 0);
    floor.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const std::vector<pid_t> loops = startBusyLoops(busy);
    Watch program, bare;
    for (Watch *w : {&program, &bare}) {
        w->clock.start();
        w->connection = native->connection();
    }
    program.window = &form;
    program.timer = form.findChild<QTimer *>(QStringLiteral("Timer"));
    bare.window = &floor;
    bare.timer = &floor.timer;
    for (Watch *w : {&program, &bare})
        w->timer->installEventFilter(w);

    // Turns, so that the load weighs on both alike: a run of the program's
    // (24 ticks), then as many of the floor's.
    while (int(program.frameLate.size()) < ticks || int(bare.frameLate.size()) < ticks) {
        watching = &program;
        program.begin();
        const std::size_t before = program.timerLate.size();
        form.ButDepartClick();
        while (form.run().isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        const int count = int(program.timerLate.size() - before);

        watching = &bare;
        bare.begin();
        floor.timer.start();
        while (bare.fired < count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        floor.timer.stop();
        QCoreApplication::processEvents();
    }
    watching = nullptr;
    for (const pid_t pid : loops)
        kill(pid, SIGKILL);
    for (const pid_t pid : loops)
        waitpid(pid, nullptr, 0);

    std::printf("Lateness of 100 ms ticks with %d busy loops, from the timer's start:\n", busy);
    printFigures("the floor's timer (a bare Qt window)", bare.timerLate);
    printFigures("the floor's frames", bare.frameLate);
    printFigures("Quelvane's timer", program.timerLate);
    printFigures("Quelvane's frames (the dots)", program.frameLate);
    printFigures("the floor's frames after its timer", bare.drawing);
    printFigures("Quelvane's frames after its timer", program.drawing);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--lateness") == 0) {
        WatchingApplication app(argc, argv);
        return measureLateness(std::atoi(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 240);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
