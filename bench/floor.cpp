// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor: the least a Qt Widgets program of Quelvane's size does,
// a frameless teal window of the same client area with a menu bar. Quelvane's
// start-up and memory are measured against it.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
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
    window.show();
    return app.exec();
}
