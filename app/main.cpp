// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopwindows.h"
#include "displaychoice.h"
#include "fonts.h"
#include "frenchtranslation.h"
#include "sessionbus.h"
#include "startupmessages.h"
#include "tecrannoir.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "windowstyle.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *kNoDisplay
    = "Quelvane a besoin d'un écran graphique, et aucun affichage n'est accessible (DISPLAY).\n";
constexpr const char *kTooFewColours
    = "Quelvane ne peut pas s'afficher : l'écran n'a que %d bits de couleur "
      "par pixel, et il lui en faut au moins %d (des milliers de couleurs).\n";

// --version and --help are answered as programs on a Debian machine answer
// them, in one line on the standard output, with no display: a school's
// inventory script asks them. The program takes no other option, and every
// other argument is ignored (the manual page says so). Returns whether one
// was answered.
bool answeredOption(int argc, char **argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("quelvane " QUELVANE_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts(
                "Utilisation : quelvane [--help | --version], la simulation de la sommation synaptique par "
                "un motoneurone, en plein écran (man quelvane).");
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (answeredOption(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    const char *display = std::getenv("DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(display && *display) && !(platform && *platform) && !(wayland && *wayland)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    // Before the second thread starts: these read and change the environment.
    ui::ignoreDesktopTheme();
    if (const ChosenDisplay chosen = chooseDisplayAndScale(); !chosen.enoughColours) {
        std::fprintf(stderr, kTooFewColours, chosen.bitsPerPixel, kFewestBitsPerPixel);
        return 1;
    }
    SessionBus bus;
    bus.startProbe();
    // The program's own font configuration, read here and not on a second
    // thread: there the first frame came no sooner (bench/README.md).
    ui::useOwnFontConfiguration();
    // The window's layout is fixed to the pixel with its menu bar inside it. A
    // desktop's global menu would take the bar out of the window. (Not asking
    // the session bus for one saves no time bench/run can show on a bare X
    // server: built without this line the program started as soon.)
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    holdStartupMessages(kNoDisplay);
    // The program takes no options: Qt's own (-reverse, -style, -platform...)
    // are not passed on.
    int argumentCount = 1;
    char programName[] = "quelvane";
    char *arguments[] = {programName, nullptr};
    QApplication app(argumentCount, arguments);
    releaseStartupMessages();
    bus.giveQtOnlyWhatAnswered();
    QApplication::setApplicationName(QStringLiteral("Quelvane"));
    app.setProperty("helpFile", QStringLiteral("TALMIRE.HLP"));
    ui::installFrenchTranslation(app);
    ui::installWindowLook();

    TEcranNoir ecranNoir;
    ui::TFormQuelvane form;
    ui::TFormAbout about;
    ecranNoir.setSimulationWindow(&form);
    form.setAboutBox(&about);
    new DesktopWindows(ecranNoir, form, about);
    bus.settleQtBridge();

    ecranNoir.showFullScreen();
    ecranNoir.activateWindow();
    return app.exec();
}
