#include "tecrannoir.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "frenchtranslation.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Qt aborts when it finds no display to open. The usual case, an X display,
// is tried first, so that a machine without one gets a sentence, not a crash.
bool displayReachable()
{
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb"))
        return true;
    if (platform.empty() && environment("DISPLAY").empty())
        return !environment("WAYLAND_DISPLAY").empty();
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

} // namespace

int main(int argc, char **argv)
{
    if (!displayReachable()) {
        std::fputs("Quelvane a besoin d'un écran graphique, et aucun affichage n'est accessible (DISPLAY).\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvane"));
    app.setProperty("helpFile", QStringLiteral("TALMIRE.HLP"));
    ui::installFrenchTranslation(app);

    TEcranNoir ecranNoir;
    ui::TFormQuelvane form;
    ui::TFormAbout about;
    ecranNoir.setSimulationWindow(&form);
    form.setAboutBox(&about);

    ecranNoir.showFullScreen();
    ecranNoir.activateWindow();
    return app.exec();
}
