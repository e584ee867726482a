// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopwindows.h"
#include "displaychoice.h"
#include "frenchtranslation.h"
#include "tecrannoir.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "windowstyle.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr const char *kNoDisplay
    = "Quelvane a besoin d'un écran graphique, et aucun affichage n'est accessible (DISPLAY).\n";

// While the application starts, Qt reports a display it cannot open as a fatal
// error and aborts. Its messages of that time are held back; a fatal one
// becomes one sentence and a plain failure, with no core dump.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const char *display = std::getenv("DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(display && *display) && !(platform && *platform) && !(wayland && *wayland)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    // Fontconfig reads its configuration and its font caches when a font is
    // first asked for: milliseconds on the way to the first frame. Read on a
    // second thread while the application connects to the display, they are
    // ready when the window's first text needs them.
    std::thread fonts([] { FcInit(); });
    chooseDisplayAndScale();
    // The window's layout is fixed to the pixel with its menu bar inside it. A
    // desktop's global menu would take the bar out of the window, and merely
    // asking the session bus whether there is one costs a round trip.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const QtMessageHandler usual = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(usual);
    fonts.join();
    QApplication::setApplicationName(QStringLiteral("Quelvane"));
    app.setProperty("helpFile", QStringLiteral("TALMIRE.HLP"));
    ui::installFrenchTranslation(app);
    QApplication::setStyle(new ui::WindowStyle);

    TEcranNoir ecranNoir;
    ui::TFormQuelvane form;
    ui::TFormAbout about;
    ecranNoir.setSimulationWindow(&form);
    form.setAboutBox(&about);
    new DesktopWindows(ecranNoir, form, about);

    ecranNoir.showFullScreen();
    ecranNoir.activateWindow();
    return app.exec();
}
