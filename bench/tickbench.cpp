// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The CPU cost of a run's tick in the real window (offscreen): the model's
// tick and the repaint of what it changed, and of a whole run of 24 ticks.

#include "tformquelvane.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
