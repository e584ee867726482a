// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frenchtranslation.h"
#include "tformquelvane.h"

#include <QApplication>
#include <QSet>
#include <QTest>

// Run with a device pixel ratio of 2: the layout keeps its logical pixels and
// the pictures are enlarged without smoothing.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void picturesStayCrispAtTwiceTheDensity();
};

void HighDensityTest::picturesStayCrispAtTwiceTheDensity()
{
    ui::TFormQuelvane form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 2.0);
    QCOMPARE(form.centralWidget()->size(), QSize(631, 445));

    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.size(), form.size() * 2);

    // The part of a picture that no other component covers.
    auto colours = [&](const char *name, int visibleHeight) {
        const QWidget *w = form.findChild<QWidget *>(QString::fromLatin1(name));
        const QRect r(w->mapTo(&form, QPoint(0, 0)) * 2, QSize(w->width(), visibleHeight) * 2);
        QSet<QRgb> seen;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                seen.insert(shot.pixel(x, y) | 0xff000000u);
        return seen;
    };
    // Only the picture's own colours: scaling blended none of them.
    const QSet<QRgb> scene = colours("Image1", 248); // the oscilloscope panel covers the rest
    const QSet<QRgb> palette
        = {qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(0, 0, 0), qRgb(255, 0, 0)};
    QVERIFY2(palette.contains(scene), "the scene was smoothed");
    QCOMPARE(colours("Oscillo", 148), QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));

    // The motoneuron's axon: each of its rows becomes two identical device rows.
    const QPoint origin = form.findChild<QWidget *>(QStringLiteral("Image1"))->mapTo(&form, QPoint(0, 0)) * 2;
    for (int x = 350; x < 360; ++x) {
        QCOMPARE(shot.pixel(origin.x() + 2 * x, origin.y() + 2 * 164), qRgb(0, 0, 0));
        QCOMPARE(shot.pixel(origin.x() + 2 * x + 1, origin.y() + 2 * 164 + 1), qRgb(0, 0, 0));
        QCOMPARE(shot.pixel(origin.x() + 2 * x, origin.y() + 2 * 163 + 1), qRgb(128, 128, 128));
    }
}

QTEST_MAIN(HighDensityTest)
#include "tst_highdensity.moc"
