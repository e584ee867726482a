// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformabout.h"

#include "fonts.h"
#include "screencentre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ui {

namespace {

constexpr int kDesignDpi = 96;

QIcon checkMarkIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    return QIcon(pixmap);
}

} // namespace

TFormAbout::TFormAbout(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("A propos"));
    setModal(true);

    // Laid out for 96 pixels per inch, and scaled with the system's setting.
    const double scale = std::max(1.0, logicalDpiY() / double(kDesignDpi));
    auto px = [scale](int v) { return int(v * scale + 0.5); };
    auto at = [px](int l, int t, int w, int h) { return QRect(px(l), px(t), px(w), px(h)); };

    setFixedSize(px(kClientWidth), px(kClientHeight));
    setFont(faceFont(px(11)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 128));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    auto *title = new QLabel(QStringLiteral("Quelvane"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(faceFont(px(24)));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);
    QPalette yellow = title->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    title->setPalette(yellow);
    title->setGeometry(at(0, 0, kClientWidth, 29));

    auto *updated = new QLabel(QStringLiteral("dernière mise à jour : avril 2000"), this);
    updated->setObjectName(QStringLiteral("Label2"));
    updated->move(px(104), px(72));
    updated->adjustSize();

    auto *author = new QLabel(QStringLiteral("Conception : l'équipe Quelvane"), this);
    author->setObjectName(QStringLiteral("StaticText1"));
    author->setFont(faceFont(px(11), Italic));
    author->setGeometry(at(104, 104, 153, 17));

    auto *funding = new QLabel(QStringLiteral("Réalisé avec des fonds publics"), this);
    funding->setObjectName(QStringLiteral("StaticText2"));
    funding->setFont(faceFont(px(11), Italic));
    funding->setGeometry(at(88, 136, 182, 17));

    m_ok = new QPushButton(checkMarkIcon(), QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setGeometry(at(144, 168, 75, 25));
    m_ok->setDefault(true);
    m_ok->setCursor(Qt::UpArrowCursor);
    connect(m_ok, &QPushButton::clicked, this, &TFormAbout::BitBtn1Click);
}

void TFormAbout::BitBtn1Click() { accept(); }

void TFormAbout::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the box open: only OK closes it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
    m_ok->setFocus();
}

} // namespace ui
