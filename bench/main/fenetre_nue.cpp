// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up figures: a bare Qt window, no data, started
// and measured the same way as the program (bench/main/demarrage.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.resize(343, 540);
    fenetre.show();
    return QApplication::exec();
}
