// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every built-in picture to PNG, enlarged without smoothing, so that a
// developer can look at them pixel by pixel:
//   render-pictures [folder] [scale]
// The scene also comes as it shows once set up, and with the dot of every path
// point inverted on it, to check that the dots sit on the axons.

#include "fakewindow.h"
#include "glyphs.h"
#include "musclepictures.h"
#include "paletteimage.h"
#include "scenemodel.h"
#include "scenepicture.h"
#include "scopescreens.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

void save(const QImage &image, const QDir &folder, const QString &name, int scale)
{
    const QImage big = image.convertToFormat(QImage::Format_RGB32)
                           .scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    big.save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir folder(args.size() > 1 ? args[1] : QStringLiteral("pictures"));
    const int scale = args.size() > 2 ? args[2].toInt() : 4;
    QDir().mkpath(folder.path());

    save(assets::toImage(assets::scenePicture()), folder, QStringLiteral("scene"), scale);

    FakeWindow window;
    window.canvas = assets::scenePicture();
    sim::SceneModel scene(window);
    scene.FormActivate();
    for (int n = 1; n <= 5; ++n)
        for (int presses = 0; presses < 1 + n % 2; ++presses)
            scene.ShapeMouseDown(n);
    save(assets::toImage(window.canvas), folder, QStringLiteral("scene-set-up"), scale);
    scene.ElectMouseDown();

    // Consecutive dots of one path overlap, and inverted twice they would
    // cancel: the even points go on one picture, the odd ones on another.
    for (int parity = 0; parity < 2; ++parity) {
        sim::Canvas dotted = window.canvas;
        dotted.Pen.Mode = sim::PenMode::pmNot;
        for (int path = 0; path < sim::SceneModel::kPathCount; ++path)
            for (int point = parity; point < 10; point += 2) {
                const int x = scene.PathX(path, point);
                const int y = scene.PathY(path, point);
                dotted.Ellipse(x - 6, y - 6, x + 6, y + 6);
            }
        save(assets::toImage(dotted), folder,
            parity ? QStringLiteral("scene-dots-odd") : QStringLiteral("scene-dots-even"), scale);
    }

    for (sim::ScopePicture picture : sim::kScopePictures)
        save(assets::scopeScreen(picture), folder, QString::fromLatin1(sim::name(picture)), scale);
    save(
        assets::musclePicture(sim::MusclePicture::MuscleRel), folder, QStringLiteral("MuscleRel"), scale * 2);
    save(assets::musclePicture(sim::MusclePicture::MuscleCont), folder, QStringLiteral("MuscleCont"),
        scale * 2);

    for (sim::Glyph which : sim::kGlyphs)
        save(assets::glyph(which), folder, QString::fromLatin1(sim::name(which)), scale * 3);

    QTextStream(stdout) << "Pictures written to " << folder.absolutePath() << '\n';
    return 0;
}
