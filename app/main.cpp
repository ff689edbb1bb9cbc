// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backup/ExportICalendar.h"
#include "gui/main/frmMain.h"
#include "platform/real/DialoguesConsole.h"
#include "platform/real/DialoguesReel.h"
#include "platform/real/DossiersReel.h"
#include "platform/real/HorlogeReelle.h"
#include "platform/real/RegionalReel.h"
#include "platform/real/ServicesReels.h"
#include "shell/LigneCommande.h"
#include "shell/Programme.h"
#include "store/ListeTriee.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QThreadPool>
#include <QTranslator>

namespace {

// Options for a script: no display, no window, no lock, no write.
int ligneDeCommande(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvaldo"));
    DossiersReel dossiers;
    RegionalReel regional;
    HorlogeReelle horloge;
    DialoguesConsole dialogues;
    const auto calendrier = [&horloge](const QList<Rappel>& rappels, const QString& chemin,
                                       const Messages& messages, QByteArray& sortie) {
        return ExportICalendar::exporteVers(rappels, horloge.maintenantUtc(), chemin, messages,
                                            sortie);
    };
    LigneCommande ligne({dossiers, regional, horloge, dialogues, calendrier});
    QString sortie;
    QString erreurs;
    const int statut = ligne.lance(QCoreApplication::arguments(), sortie, erreurs);
    QTextStream(stdout) << sortie;
    QTextStream(stderr) << erreurs;
    return statut;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!LigneCommande::ouvreFenetre(arguments))
        return ligneDeCommande(argc, argv);

    // The first sort waits for the collation data: it loads on the other
    // core while the window is built.
    QThreadPool::globalInstance()->start(
        [locale = RegionalReel().locale()] { ListeTriee::prechargeCollation(locale); });

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvaldo"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.nuvaldo"));
    // The program lives on in the notification area with no window shown;
    // it ends when its main window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);

    DialoguesReel dialogues;
    HorlogeReelle horloge;
    ServicesReels services;
    Plateforme plateforme = services.plateforme(dialogues, horloge);

    // Message-box buttons in the user's language.
    QTranslator boutons;
    if (boutons.load(services.regional.locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&boutons);

    Programme programme(plateforme);
    frmMain fenetre(programme);
    if (!fenetre.charge())
        return 0;
    QObject::connect(&fenetre, &frmMain::finDuProgramme, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&services.instance, &InstanceUnique::affichageDemande, &fenetre,
                     &frmMain::montreFenetre);
    fenetre.show();
    return QApplication::exec();
}
