// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up figures: a Qt window of the main window's
// size with a few lines of text and a button, so fonts start as in the
// program, started and measured the same way (bench/main/demarrage.sh).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre texte"));
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(new QLabel(QStringLiteral("Dimanche 13 décembre")));
    disposition->addWidget(new QLabel(QStringLiteral("Aujourd'hui")));
    disposition->addWidget(new QLabel(QStringLiteral("Anniversaire de Lucie")));
    disposition->addWidget(new QLabel(QStringLiteral("Rendez-vous avec Marc")));
    disposition->addStretch();
    disposition->addWidget(new QPushButton(QStringLiteral("Fin")));
    fenetre.setFixedSize(343, 540);
    fenetre.show();
    return QApplication::exec();
}
