// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// nuvaldo-galerie OUT_DIR [--date yyyy-MM-ddTHH:mm] [--apparence N] [NAME...]
// Starts the program on the data folder of XDG_DATA_HOME at a fixed date,
// opens each window of the table below as a user would (or only those
// named), and saves OUT_DIR/NAME.png for each; a name ending in -FR, -UK,
// -DE or -ES is the window in that language. Message boxes are answered
// without showing, so that nothing waits for a click.
#include "gui/main/frmMain.h"
#include "gui/widgets/IconeSurvol.h"
#include "platform/real/ServicesReels.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/HorlogeTest.h"
#include "prefs/Preferences.h"
#include "shell/Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

// The shown top-level window of a class, or none.
QWidget* fenetre(const char* classe)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(classe))
            return w;
    }
    return nullptr;
}

// A click on a control of `parent` named `nom`, as a user makes it.
void clic(QWidget* parent, const char* nom)
{
    QObject* o = parent->findChild<QObject*>(QString::fromLatin1(nom));
    if (auto* icone = qobject_cast<IconeSurvol*>(o))
        Q_EMIT icone->clicked();
    else if (auto* bouton = qobject_cast<QAbstractButton*>(o))
        bouton->click();
}

void attend(int ms = 400)
{
    QTest::qWait(ms);
}

// The window that a click on the main window's control `nom` opens.
QWidget* icone(frmMain& f, const char* nom, const char* classe)
{
    clic(&f, nom);
    attend();
    return fenetre(classe);
}

// The window that button `bouton` of the about window opens.
QWidget* depuisApropos(frmMain& f, const char* bouton, const char* classe)
{
    QWidget* apropos = icone(f, "imaApropos_0", "frmApropos");
    if (!apropos)
        return nullptr;
    clic(apropos, bouton);
    return fenetre(classe);
}

struct Vue
{
    const char* nom;
    // Opens the window from the main window and returns it.
    std::function<QWidget*(frmMain&)> ouvre;
    // The language the picture is taken in (its first identifier in
    // LANG.TXT); 0: the one the program runs in.
    qint32 langue = 0;
};

QWidget* ouvreApropos(frmMain& f)
{
    return icone(f, "imaApropos_0", "frmApropos");
}

QWidget* ouvreConfig(frmMain& f)
{
    return icone(f, "imaConfig_0", "frmConfig");
}

QWidget* trimestre(frmMain& f, int quart, bool maximise, bool liste)
{
    clic(&f, "imaTrim_0");
    QWidget* v = fenetre("frmTrimestre");
    if (!v)
        return nullptr;
    if (maximise)
        v->showMaximized();
    if (quart >= 0)
        clic(v, qPrintable(QStringLiteral("cmdTrim_%1").arg(quart)));
    if (liste) {
        // The first busy day of the quarter, its list open.
        for (QLabel* l : v->findChildren<QLabel*>()) {
            if (l->isVisible() && l->text().startsWith(QStringLiteral("     ["))) {
                QTest::mouseClick(l, Qt::LeftButton);
                break;
            }
        }
    }
    return v;
}

// One entry per window; later windows add theirs here.
const QList<Vue> kVues{
    {"frmMain", [](frmMain& f) -> QWidget* { return &f; }},
    {"frmAjout",
     [](frmMain& f) {
         clic(&f, "cmdAjout");
         return fenetre("frmAjout");
     }},
    {"frmGestion",
     [](frmMain& f) {
         clic(&f, "cmdGestion");
         return fenetre("frmGestion");
     }},
    {"frm7jours",
     [](frmMain& f) {
         if (!fenetre("frm7jours"))
             clic(&f, "imaLoupe_0");
         return fenetre("frm7jours");
     }},
    {"frmTrimestre", [](frmMain& f) { return trimestre(f, -1, false, false); }},
    {"frmTrimestre-liste", [](frmMain& f) { return trimestre(f, 2, false, true); }},
    {"frmTrimestre-maximise", [](frmMain& f) { return trimestre(f, 2, true, true); }},
    {"frmFerie", [](frmMain& f) { return icone(f, "imaFerie_0", "frmFerie"); }},
    {"frmAlarme", [](frmMain& f) { return icone(f, "imaAlarme_0", "frmAlarme"); }},
    {"frmMain-alarme",
     [](frmMain& f) -> QWidget* {
         // An alarm half an hour ahead: the main window counts down.
         QWidget* a = icone(f, "imaAlarme_0", "frmAlarme");
         if (!a)
             return nullptr;
         QTest::keyClicks(a->findChild<QWidget*>(QStringLiteral("txtA_0")), QStringLiteral("10"));
         QTest::keyClicks(a->findChild<QWidget*>(QStringLiteral("txtA_1")), QStringLiteral("30"));
         clic(a, "cmdOK");
         return &f;
     }},
    {"frmConfig", ouvreConfig},
    {"frmLune", [](frmMain& f) { return icone(f, "imaLune_0", "frmLune"); }},
    {"frmApropos", ouvreApropos},
    {"frmLogiciels", [](frmMain& f) { return depuisApropos(f, "cmdLogs", "frmLogiciels"); }},
    {"frmAide", [](frmMain& f) { return depuisApropos(f, "cmdAide", "frmAide"); }},
    {"frmImport",
     [](frmMain& f) -> QWidget* {
         QWidget* gestion = icone(f, "cmdGestion", "frmGestion");
         if (!gestion)
             return nullptr;
         clic(gestion, "cmdImport");
         return fenetre("frmImport");
     }},
    // The windows whose texts are the longest, in each shipped language.
    {"frmApropos-FR", ouvreApropos, 1036},
    {"frmApropos-UK", ouvreApropos, 2057},
    {"frmApropos-DE", ouvreApropos, 1031},
    {"frmApropos-ES", ouvreApropos, 3082},
    {"frmConfig-FR", ouvreConfig, 1036},
    {"frmConfig-UK", ouvreConfig, 2057},
    {"frmConfig-DE", ouvreConfig, 1031},
    {"frmConfig-ES", ouvreConfig, 3082},
};

// The program in language `lcid` (0: the system's), as a choice in the
// configuration window leaves it.
void changeLangue(Programme& programme, frmMain& f, qint32 lcid)
{
    appliqueOption(programme.prefs, programme.options, lcid, Option::kLangue, true);
    f.rechargeFenetres();
    attend();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvaldo"));
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs("usage: nuvaldo-galerie OUT_DIR [--date yyyy-MM-ddTHH:mm] [--apparence N] "
                   "[NAME...]\n",
                   stderr);
        return 2;
    }
    const QDir sortie(args.takeFirst());
    QDateTime date(QDate(2014, 3, 1), QTime(10, 0));
    int apparence = -1;
    QStringList noms;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--date" && !args.isEmpty())
            date = QDateTime::fromString(args.takeFirst(), Qt::ISODate);
        else if (a == u"--apparence" && !args.isEmpty())
            apparence = args.takeFirst().toInt();
        else
            noms.append(a);
    }
    QDir().mkpath(sortie.path());

    DialoguesTest dialogues;
    HorlogeTest horloge(date);
    ServicesReels services;
    Plateforme plateforme = services.plateforme(dialogues, horloge);
    Programme programme(plateforme);
    frmMain principale(programme);
    if (!principale.charge())
        return 1;
    principale.show();
    if (apparence >= 0) {
        appliqueOption(programme.prefs, programme.options, apparence, Option::kApparence, true);
        principale.rechargeFenetres();
    }
    attend(800);
    const qint32 langueStockee = programme.prefs.lit(Option::kLangue).valeur;
    int manquantes = 0;
    for (const Vue& v : kVues) {
        const QString nom = QString::fromLatin1(v.nom);
        if (!noms.isEmpty() && !noms.contains(nom))
            continue;
        if (v.langue != 0)
            changeLangue(programme, principale, v.langue);
        QWidget* w = v.ouvre(principale);
        attend();
        if (!w) {
            std::fprintf(stderr, "%s: not opened\n", v.nom);
            ++manquantes;
            continue;
        }
        const QString chemin = sortie.filePath(nom + QStringLiteral(".png"));
        if (w->grab().save(chemin))
            std::printf("%s\n", qPrintable(chemin));
        else
            ++manquantes;
        if (w != &principale) {
            if (w->isMaximized())
                w->showNormal();
            w->close();
        }
        attend();
        // A window opened from another (the import from the management
        // window) leaves that one open.
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t != &principale && t->isVisible() && t->inherits("QDialog") &&
                !t->inherits("frm7jours"))
                t->close();
        }
        attend();
        if (v.langue != 0)
            changeLangue(programme, principale, langueStockee);
    }
    principale.close();
    return manquantes == 0 ? 0 : 1;
}
