// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Export.h"

#include "EchecsFichiers.h"
#include "Sauvegarde.h"
#include "core/FichierTexte.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Shell.h"
#include "prefs/Memo.h"
#include "shell/Programme.h"

namespace Export {

using FichierTexte::kFinLigne;

QString nomFichierExport(bool estFrancais)
{
    return estFrancais ? QStringLiteral("Liste_Rappels.txt") : QStringLiteral("List.txt");
}

QString enteteExport(const Messages& messages, const QLocale& locale, bool estFrancais,
                     QDate aujourdhui)
{
    // Only the French 1st gets "er", so it reads "1er décembre 2014" in French and "1 December
    // 2014" otherwise; the month name and year come from the locale.
    QString jour = QString::number(aujourdhui.day());
    if (estFrancais && aujourdhui.day() == 1)
        jour += QStringLiteral("er");
    return messages(u"Import/16") + QStringLiteral(" - ") + jour + u' ' +
           locale.toString(aujourdhui, QStringLiteral("MMMM yyyy"));
}

QString texteExport(const Messages& messages, const QString& entete,
                    const QList<QStringView>& lignes, const QString& memo)
{
    QString texte = Sauvegarde::texteAvecEntete(entete, lignes);
    // The memo block starts with a line break of its own, then its heading with " : ", then a
    // break.
    if (!memo.isEmpty())
        texte += kFinLigne + messages(u"Memo/2") + QStringLiteral(" : ") + kFinLigne + memo;
    // A trailing break is taken off before one is added, so "a" and "a" followed by kFinLigne both
    // come out as "a" followed by kFinLigne.
    if (texte.endsWith(kFinLigne))
        texte.chop(kFinLigne.size());
    return texte + kFinLigne;
}

QString questionExport(const Messages& m, const QString& nomFichier, const QString& dossierDonnees)
{
    return m(u"Import/18").replace(QStringLiteral("%%"), nomFichier) + QStringLiteral(". \n\n") +
           m(u"Import/19") + QStringLiteral(" : \n") + dossierDonnees + QStringLiteral("\n\n") +
           m(u"Import/20") + QStringLiteral("\n\n") + m(u"Base/21");
}

void imprimeNVD(Programme& p, const std::function<void(bool)>& occupe)
{
    const Messages& m = p.messages;
    Dialogues& d = p.plateforme.dialogues;
    const QString memo = Memo::litMemo(p.prefs);
    const QString nom = nomFichierExport(p.langue.estFrancais);
    // Nothing is read or written unless the user answers yes.
    if (!d.question(questionExport(m, nom, p.chemins.dossierDonnees), m(u"Msg/6"),
                    Dialogues::Icone::Aucune, true))
        return;
    // Lets the steps below switch the busy pointer without checking each time whether a callback
    // was given.
    const auto sablier = [&](bool actif) {
        if (occupe)
            occupe(actif);
    };
    sablier(true);
    FichierTexte::Erreur erreur;
    const QString rappels = FichierTexte::trouveSansCasse(p.chemins.fichierRappels());
    const QString contenu = FichierTexte::lit(rappels, &erreur);
    const QString chemin = FichierTexte::trouveSansCasse(p.chemins.dossierDonnees + nom);
    // The pointer is turned off before the error dialog, and the reading error names the reminder
    // file, not the export file.
    if (erreur) {
        sablier(false);
        EchecsFichiers::signaleLecture(d, m, erreur, rappels);
        return;
    }
    const QString entete =
        enteteExport(m, p.locale, p.langue.estFrancais, p.plateforme.horloge.aujourdhui());
    // The reminder file's lines go under the heading in the order they were read, dated with the
    // platform clock's today.
    FichierTexte::ecrit(p.ecritures, chemin,
                        texteExport(m, entete, FichierTexte::vuesDesLignes(contenu), memo),
                        &erreur);
    sablier(false);
    if (erreur) {
        EchecsFichiers::signaleEcriture(d, m, erreur, chemin);
        return;
    }
    const QString echec = chemin + u' ' + m(u"Erreur/2").replace(QStringLiteral("%%"), nom);
    // When the desktop cannot open the file, the callback shows its path followed by the Erreur/2
    // text naming the file.
    p.plateforme.shell.ouvreDocument(
        chemin, [&d, echec] { d.message(echec, QString(), Dialogues::Icone::Aucune); });
}

} // namespace Export
