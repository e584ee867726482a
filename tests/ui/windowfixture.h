// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictureview.h"
#include "tformquelvane.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

// What every test of the simulation window starts from: the window shown and
// active, as a learner finds it, its runs played at full speed; and the means
// to reach its components and act on them as the mouse does. A test class
// derives from it beside QObject and calls openWindow() and closeWindow() from
// its init() and cleanup().
class WindowFixture {
protected:
    // A window of its own, as a twin to compare with; null if it never showed.
    static std::unique_ptr<ui::TFormQuelvane> shownWindow()
    {
        auto f = std::make_unique<ui::TFormQuelvane>();
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            return nullptr;
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get()))
            return nullptr;
        playRunsAtFullSpeed(*f);
        return f;
    }
    static QTimer *timerOf(const ui::TFormQuelvane &f)
    {
        return f.findChild<QTimer *>(QStringLiteral("Timer"));
    }
    static void playRunsAtFullSpeed(const ui::TFormQuelvane &f) { timerOf(f)->setInterval(2); }

    void openWindow()
    {
        form = shownWindow();
        QVERIFY(form);
    }
    void closeWindow()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        form.reset();
    }

    template <typename T = QWidget> static T *component(const QWidget &f, const char *name)
    {
        T *w = f.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no component %s", name);
        return w;
    }
    template <typename T = QWidget> T *component(const char *name) const { return component<T>(*form, name); }
    QTimer *timer() const { return timerOf(*form); }

    // The native window the window lies in, itself or one that holds it.
    QWindow *window() const { return form->window()->windowHandle(); }
    static QPoint inWindow(const QWidget &f, const char *name, QPoint local)
    {
        return component(f, name)->mapTo(f.window(), local);
    }
    QPoint inWindow(const char *name, QPoint local) const { return inWindow(*form, name, local); }
    QPoint centreOf(const char *name) const { return inWindow(name, component(name)->rect().center()); }

    static void click(const ui::TFormQuelvane &f, const char *name, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(
            f.window()->windowHandle(), button, {}, inWindow(f, name, component(f, name)->rect().center()));
    }
    void click(const char *name, Qt::MouseButton button = Qt::LeftButton) const
    {
        click(*form, name, button);
    }

    static void playToEnd(const ui::TFormQuelvane &f)
    {
        QTRY_VERIFY_WITH_TIMEOUT(f.acceptsInput() && !f.run().isRunning(), 10000);
    }
    void playToEnd() const { playToEnd(*form); }

    static QImage scene(const ui::TFormQuelvane &f)
    {
        return component<ui::PictureView>(f, "Image1")->image();
    }
    QImage scene() const { return scene(*form); }

    std::unique_ptr<ui::TFormQuelvane> form;
};
