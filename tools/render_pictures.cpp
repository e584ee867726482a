// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every built-in picture to PNG, enlarged without smoothing, so that a
// developer can look at them pixel by pixel:
//   render-pictures [folder] [scale]
// or at its own size as raw RGBA pixels (PAM files), for the web page's tests
// to compare the page's canvases with byte for byte:
//   render-pictures --raw folder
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
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

class Output {
public:
    Output(const QDir &folder, int scale, bool raw)
        : m_folder(folder)
        , m_scale(scale)
        , m_raw(raw)
    {
    }

    // enlargement: how much more than the scale asked for the picture is
    // enlarged, for a small one to be seen (not in raw pixels).
    void save(const QImage &image, const QString &name, int enlargement = 1) const
    {
        if (m_raw)
            return saveRaw(image, m_folder.filePath(name + QStringLiteral(".pam")));
        const int scale = m_scale * enlargement;
        const QImage big = image.convertToFormat(QImage::Format_RGB32)
                               .scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        big.save(m_folder.filePath(name + QStringLiteral(".png")));
    }

private:
    static void saveRaw(const QImage &image, const QString &path)
    {
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(
            QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
                .arg(rgba.width())
                .arg(rgba.height())
                .toLatin1());
        for (int y = 0; y < rgba.height(); ++y)
            file.write(reinterpret_cast<const char *>(rgba.constScanLine(y)), qint64(rgba.width()) * 4);
    }

    QDir m_folder;
    int m_scale;
    bool m_raw;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool raw = args.size() > 1 && args[1] == QStringLiteral("--raw");
    if (raw)
        args.removeAt(1);
    const QDir folder(args.size() > 1 ? args[1] : QStringLiteral("pictures"));
    const int scale = args.size() > 2 ? args[2].toInt() : 4;
    QDir().mkpath(folder.path());
    const Output out(folder, scale, raw);

    out.save(assets::toImage(assets::scenePicture()), QStringLiteral("scene"));

    FakeWindow window;
    window.canvas = assets::scenePicture();
    sim::SceneModel scene(window);
    scene.FormActivate();
    for (int n = 1; n <= 5; ++n)
        for (int presses = 0; presses < 1 + n % 2; ++presses)
            scene.ShapeMouseDown(n);
    out.save(assets::toImage(window.canvas), QStringLiteral("scene-set-up"));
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
        out.save(assets::toImage(dotted),
            parity ? QStringLiteral("scene-dots-odd") : QStringLiteral("scene-dots-even"));
    }

    for (sim::ScopePicture picture : sim::kScopePictures)
        out.save(assets::scopeScreen(picture), QString::fromLatin1(sim::name(picture)));
    out.save(assets::musclePicture(sim::MusclePicture::MuscleRel), QStringLiteral("MuscleRel"), 2);
    out.save(assets::musclePicture(sim::MusclePicture::MuscleCont), QStringLiteral("MuscleCont"), 2);

    for (sim::Glyph which : sim::kGlyphs)
        out.save(assets::glyph(which), QString::fromLatin1(sim::name(which)), 3);

    QTextStream(stdout) << "Pictures written to " << folder.absolutePath() << '\n';
    return 0;
}
