#include "main/frmMain.h"
#include "platform/real/DialoguesReel.h"
#include "platform/real/DossiersReel.h"
#include "platform/real/HorlogeReelle.h"
#include "platform/real/IconeNotificationReelle.h"
#include "platform/real/InfosSystemeReel.h"
#include "platform/real/InstanceUniqueReelle.h"
#include "platform/real/RegionalReel.h"
#include "platform/real/ShellReel.h"
#include "platform/real/SonReel.h"
#include "shell/Programme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvaldo"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.nuvaldo"));
    // The program lives on in the notification area with no window shown;
    // it ends when its main window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);

    DialoguesReel dialogues;
    HorlogeReelle horloge;
    RegionalReel regional;
    DossiersReel dossiers;
    ShellReel shell;
    SonReel son;
    InfosSystemeReel infos;
    InstanceUniqueReelle instance;
    IconeNotificationReelle icone;
    Plateforme plateforme{dialogues, horloge, regional, dossiers, shell,
                          son,       infos,   instance, icone};

    // Message-box buttons in the user's language.
    QTranslator boutons;
    if (boutons.load(regional.locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&boutons);

    Programme programme(plateforme);
    frmMain fenetre(programme);
    if (!fenetre.charge())
        return 0;
    QObject::connect(&fenetre, &frmMain::finDuProgramme, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &InstanceUnique::affichageDemande, &fenetre,
                     &frmMain::montreFenetre);
    fenetre.show();
    return QApplication::exec();
}
