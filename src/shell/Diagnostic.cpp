// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Diagnostic.h"

#include "ControleRegional.h"
#include "Programme.h"
#include "core/Contexte.h"
#include "core/Dates.h"
#include "core/FichierTexte.h"
#include "core/Lcid.h"
#include "core/Regional.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/InfosSysteme.h"
#include "platform/Shell.h"

#include <QDir>

QString texteRapportDiagnostic(const DonneesRapport& d)
{
    const FaitsSysteme& f = d.faits;
    QStringList l;
    // One fact per line, joined with CRLF and ending with one: three items give `a\r\nb\r\nc\r\n`.
    l << QStringLiteral("NUVALDO ") + Appli::versionTexte;
    l << QStringLiteral("Pays : ") + f.nomPays;
    l << QStringLiteral("Langue : ") + d.langue.langueSysteme;
    l << QStringLiteral("Code pays : ") + QString::number(f.codePays);
    l << QStringLiteral("Num Langue : ") + QString::number(d.langue.lcidSysteme);
    l << QStringLiteral("Séparateur décimal : \"") + d.regional.sepDecimal + u'"';
    l << QStringLiteral("Date : ") +
             d.locale.toString(d.maintenant.date(), QStringLiteral("dddd d MMMM yyyy"));
    l << QStringLiteral("Format de date : ") +
             d.locale.toString(QDate(2004, 12, 31), QLocale::ShortFormat);
    l << QStringLiteral("Date courte : ") + f.formatDateCourte;
    l << QStringLiteral("Date longue : ") + f.formatDateLongue;
    l << QStringLiteral("Heure : ") + heureLocaleTexte(d.maintenant);
    l << QStringLiteral("Format heure : ") + f.formatHeure;
    l << QStringLiteral("GMT : ") + heureUniverselleTexte(d.maintenantUtc);
    l << QStringLiteral("Chemin EXE : ") + d.chemins.dossierAppli;
    l << QStringLiteral("Chemin Appdata: ") + d.chemins.dossierDonnees;
    // The product and version lines are left out when empty, rather than shown blank.
    if (!f.nomProduitSysteme.isEmpty())
        l << QStringLiteral("Produit : ") + f.nomProduitSysteme;
    if (!f.versionSysteme.isEmpty())
        l << QStringLiteral("Version  : ") + f.versionSysteme;
    l << QStringLiteral("Résolution écran : ") + tailleEcranTexte(f);
    // No separator follows `NB`, so 5 reminders print as `NB5`.
    l << QStringLiteral("NB") + QString::number(d.nbRappels);
    l << Dates::dureeDepuisDemarrage(d.msDepuisDemarrage);
    // Blank lines set off the contact line, the thanks and the signature.
    l << QString();
    l << d.remerciement + QStringLiteral(" : ") + Diagnostic::adresseContact;
    l << QString();
    l << d.enVousRemerciant;
    l << QString();
    l << QStringLiteral("          ") + Diagnostic::nomAuteur;
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void getMoreInfos(Programme& p)
{
    // The system facts are collected again before records 10 and 11 are filled from them.
    p.faits = collecteInfosSysteme(p.locale, p.plateforme.infos);
    // A new file is opened here with `true`; an existing one was opened with `false` while the
    // preferences were read at start-up.
    if (p.fichierPrefsNouveau)
        p.prefs.ouvre(p.chemins.fichierPreferences(), true);
    p.prefs.modifie(1, [](EnregPreference& e) { e.texteCourt = Appli::versionTexte; });
    p.prefs.modifie(10, [&](EnregPreference& e) {
        // Record 10 holds the fixed date 31 December 2008 as the locale writes it in full.
        e.texte = p.locale.toString(QDate(2008, 12, 31), QStringLiteral("dddd d MMMM yyyy"));
    });
    p.prefs.modifie(11, [&](EnregPreference& e) {
        e.texte = p.faits.nomProduitSysteme;
        e.texteCourt = p.faits.versionSysteme;
    });
}

bool getInfosUser(Programme& p)
{
    // Day-before-month is taken from the locale on each call. If the order check is declined,
    // false is returned and the load stops.
    p.regional.jourAvantMois = reglagesDepuisLocale(p.locale).jourAvantMois;
    Dialogues& dialogues = p.plateforme.dialogues;
    if (!ControleRegional::verifieOrdre(dialogues, p.messages, p.prefs, p.regional.jourAvantMois))
        return false;
    // The system's own separator is asked about, even when "/" stands in
    // for it in the reminder file.
    const QString separateur = p.regional.separateurSysteme();
    // Only an unknown separator that was not accepted before leads to the question. The report is
    // written whatever the answer, before a refusal ends the load.
    if (!ControleRegional::estSeparateurConnu(separateur) &&
        !ControleRegional::separateurAccepte(p.prefs, p.reglages)) {
        const bool continuer = ControleRegional::SepDateInconnu(dialogues, p.messages, p.prefs,
                                                                p.reglages, separateur);
        ecritRapportDiagnostic(p);
        if (!continuer)
            return false;
    }
    if (p.regional.sepDateRemplace)
        ControleRegional::signaleSeparateurRemplace(dialogues, p.messages, p.reglages);
    return true;
}

bool ecritRapportDiagnostic(Programme& p, FichierTexte::Erreur* erreur)
{
    Horloge& horloge = p.plateforme.horloge;
    const DonneesRapport donnees{p.faits,
                                 p.locale,
                                 p.langue,
                                 p.regional,
                                 p.chemins,
                                 horloge.maintenant(),
                                 horloge.maintenantUtc(),
                                 horloge.msDepuisDemarrage(),
                                 p.nbRappels(),
                                 p.messages.texte(u"Msg/23"),
                                 p.messages.texte(u"Msg/24")};
    // `dossierDonnees` ends with a slash, so the file name is appended directly.
    const QString chemin = p.chemins.dossierDonnees + Diagnostic::nomFichier;
    if (!FichierTexte::ecrit(p.ecritures, chemin, texteRapportDiagnostic(donnees), erreur))
        return false;
    QString echec = p.messages.texte(u"Erreur/2");
    echec.replace(QStringLiteral("%%"), chemin);
    Dialogues& dialogues = p.plateforme.dialogues;
    // The failure text is built now and captured by value, while the dialogs are held by
    // reference. The dialogs must outlive the callback, which shows that text.
    p.plateforme.shell.ouvreDocument(
        chemin, [&dialogues, texte = chemin + u' ' + echec + QStringLiteral(". ")] {
            dialogues.message(texte, QString(), Dialogues::Icone::Aucune);
        });
    // True as soon as the file is written, whether or not it opens.
    return true;
}

void rapportALaDemande(Programme& p)
{
    // The facts are collected again so that the report shows the system as it is now, not as it
    // was at start-up.
    p.faits = collecteInfosSysteme(p.locale, p.plateforme.infos);
    FichierTexte::Erreur erreur;
    if (ecritRapportDiagnostic(p, &erreur))
        return;
    QString texte = p.messages.texte(u"Nuvaldo/172");
    texte.replace(QStringLiteral("%%"),
                  QDir::toNativeSeparators(p.chemins.dossierDonnees + Diagnostic::nomFichier));
    // The write error's description is added only when there is one.
    if (!erreur.description.isEmpty())
        texte += u'\n' + erreur.description;
    p.plateforme.dialogues.message(texte, QString(), Dialogues::Icone::Avertissement);
}
