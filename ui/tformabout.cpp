// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformabout.h"

#include "fonts.h"
#include "screencentre.h"
#include "windowlayout.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ui {

namespace {

namespace layout = sim::layout::about;

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QColor toQColor(sim::Rgb c) { return {c.r, c.g, c.b}; }

QIcon checkMarkIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(layout::kCheckMark), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    return QIcon(pixmap);
}

} // namespace

TFormAbout::TFormAbout(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(text(layout::kWindowTitle));
    setModal(true);

    // Laid out for 96 pixels per inch, and scaled with the system's setting.
    const double scale = std::max(1.0, logicalDpiY() / double(layout::kDesignDpi));
    auto px = [scale](int v) { return int(v * scale + 0.5); };
    auto at = [px](sim::Rect r) { return QRect(px(r.left), px(r.top), px(r.width), px(r.height)); };
    auto font = [px](const sim::layout::Font &f) { return faceFont(px(f.pixelSize), f.style); };

    setFixedSize(px(kClientWidth), px(kClientHeight));
    setFont(font(layout::kWindowFont));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(layout::kWindowColor));
    pal.setColor(QPalette::WindowText, toQColor(layout::kWindowFont.color));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *title = new QLabel(text(layout::kLabel1.text), this);
    title->setObjectName(text(layout::kLabel1.name));
    title->setFont(font(layout::kLabel1.font));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(layout::kLabel1.wordWrap);
    QPalette yellow = title->palette();
    yellow.setColor(QPalette::WindowText, toQColor(layout::kLabel1.font.color));
    title->setPalette(yellow);
    title->setGeometry(at(layout::kLabel1.place));

    auto *updated = new QLabel(text(layout::kLabel2.text), this);
    updated->setObjectName(text(layout::kLabel2.name));
    updated->move(px(layout::kLabel2.place.left), px(layout::kLabel2.place.top));
    updated->adjustSize();

    for (const sim::layout::Label &credit : {layout::kStaticText1, layout::kStaticText2}) {
        auto *line = new QLabel(text(credit.text), this);
        line->setObjectName(text(credit.name));
        line->setFont(font(credit.font));
        line->setGeometry(at(credit.place));
        // Glyphs do not grow in proportion with the font (hinting rounds
        // their widths), so at a larger setting a line can outgrow its
        // scaled box: the box then takes the line's own width.
        line->resize(line->size().expandedTo(line->sizeHint()));
    }

    m_ok = new QPushButton(checkMarkIcon(), text(layout::kBitBtn1Caption), this);
    m_ok->setObjectName(text(layout::kBitBtn1Name));
    m_ok->setGeometry(at(layout::kBitBtn1));
    m_ok->setDefault(true);
    m_ok->setCursor(Qt::UpArrowCursor);
    connect(m_ok, &QPushButton::clicked, this, &TFormAbout::BitBtn1Click);
}

void TFormAbout::BitBtn1Click()
{
    // Hidden, not closed: a closed dialog loses its native window, and the
    // one made at its next showing would no longer be held inside the
    // backdrop, where a window manager would frame it as a window of its
    // own. Losing the window it was showing also cost the keyboard focus a
    // moment after the box had given it back, which a screen reader heard as
    // the window left and entered again.
    setResult(QDialog::Accepted);
    hide();
}

void TFormAbout::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the box open: only OK closes it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Held inside another window, natively on Wayland (no test runs a screen
// reader there), the box comes and goes as a window would, for screen readers
// that keep a list of what a window holds: one that kept it after it had gone
// told of a dialog still open behind the window.
void TFormAbout::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!isWindow()) {
        QAccessibleEvent gone(this, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
}

void TFormAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!isWindow()) {
        QAccessibleEvent back(this, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&back);
    }
    centreOnScreen(*this);
    m_ok->setFocus();
}

} // namespace ui
