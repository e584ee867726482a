// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformabout.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using ui::TFormAbout;

// The About box at the font resolution the test is run with (QT_FONT_DPI,
// Qt's own scaling off): laid out for 96 pixels per inch and scaled with it,
// every text shows whole.
class AboutScaledTest : public QObject {
    Q_OBJECT

private slots:
    void boxIsScaledWithTheFontResolution();
    void textsShowWhole_data();
    void textsShowWhole();

private:
    double scale() const { return std::max(1.0, m_box.logicalDpiY() / 96.0); }
    TFormAbout m_box;
};

void AboutScaledTest::boxIsScaledWithTheFontResolution()
{
    QVERIFY(m_box.logicalDpiY() > 96);
    QCOMPARE(m_box.width(), int(TFormAbout::kClientWidth * scale() + 0.5));
    QCOMPARE(m_box.height(), int(TFormAbout::kClientHeight * scale() + 0.5));
}

void AboutScaledTest::textsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place"); // at 96 pixels per inch
    QTest::newRow("author credit") << QStringLiteral("StaticText1") << QPoint(104, 104);
    QTest::newRow("funding credit") << QStringLiteral("StaticText2") << QPoint(88, 136);
    QTest::newRow("last update") << QStringLiteral("Label2") << QPoint(104, 72);
}

void AboutScaledTest::textsShowWhole()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    const auto *label = m_box.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), QPoint(int(place.x() * scale() + 0.5), int(place.y() * scale() + 0.5)));
    // The text drawn alone, on a canvas wider than the label, from where the
    // label draws it: every pixel it inks, the italic's overhang included,
    // lies in the label, and the label in the box.
    QImage canvas(label->width() * 2, label->height(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), canvas.size()), int(label->alignment()), label->text());
    }
    int inkRight = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = canvas.width() - 1; x > inkRight; --x)
            if (qAlpha(canvas.pixel(x, y)) != 0)
                inkRight = x;
    QVERIFY(inkRight > 0);
    QVERIFY2(inkRight < label->width(),
        qPrintable(
            QStringLiteral("inked up to x = %1 in a label %2 wide").arg(inkRight).arg(label->width())));
    QVERIFY(label->fontMetrics().height() <= label->height());
    QVERIFY(m_box.rect().contains(label->geometry()));
}

QTEST_MAIN(AboutScaledTest)
#include "tst_aboutscaled.moc"
