// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor: the least a Qt Widgets program of Quelvane's size does,
// a frameless teal window of the same client area with a menu bar, centred on
// the screen as Quelvane's window is. Quelvane's start-up and memory are
// measured against it.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Quelvane"));
    for (const char *title : {"&Fichier", "&Affichage", "A&ide"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Quitter"));
    auto *client = new QWidget(&window);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    client->setFixedSize(631, 445);
    window.setCentralWidget(client);
    window.adjustSize();
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
        screen.y() + (screen.height() - window.height()) / 2);
    window.show();
    return app.exec();
}
