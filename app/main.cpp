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

namespace {

constexpr const char *kNoDisplay
    = "Quelvane a besoin d'un écran graphique, et aucun affichage n'est accessible (DISPLAY).\n";

} // namespace

int main()
{
    const char *display = std::getenv("DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(display && *display) && !(platform && *platform) && !(wayland && *wayland)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    // Before the second thread starts: these read and change the environment.
    ui::ignoreDesktopTheme();
    chooseDisplayAndScale();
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
