#include "tecrannoir.h"
#include "tformabout.h"
#include "tformquelvane.h"
#include "frenchtranslation.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool displayNamed()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (!displayNamed()) {
        std::fputs("Quelvane needs a graphical display, and none is set (DISPLAY is empty).\n", stderr);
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
