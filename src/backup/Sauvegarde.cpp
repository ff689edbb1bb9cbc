// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sauvegarde.h"

#include "Import.h"
#include "core/Dates.h"
#include "core/FichierTexte.h"
#include "platform/Horloge.h"
#include "prefs/Preferences.h"
#include "shell/Programme.h"

#include <QFileInfo>

namespace Sauvegarde {

namespace {

using FichierTexte::kFinLigne;

// The reminders a backup's text holds, counted as the import counts them.
qsizetype nombreDeRappels(const Programme& p, QStringView texte)
{
    return Import::nettoie(texte, p.regional, Import::titresMemo(p.messages, p.chemins))
        .lignes.size();
}

// Before a backup replaces one that holds more reminders (the list was
// emptied by mistake since), the larger one is kept under a dated name,
// which the import offers too; so is anything in its place that cannot be
// read. False when it could not be kept: the old backup then stays.
bool gardeSiPlusRiche(Programme& p, const QString& cible, qsizetype nouveaux,
                      const QDateTime& instant)
{
    const QFileInfo info(cible);
    if (!info.exists() && !info.isSymLink())
        return true;
    FichierTexte::Erreur erreur;
    const QString ancienne = FichierTexte::lit(cible, &erreur);
    if (!erreur && nombreDeRappels(p, ancienne) <= nouveaux)
        return true;
    return !FichierTexte::copieDatee(p.ecritures, cible, instant, nullptr,
                                     FichierTexte::SiIllisible::Deplace)
                .isEmpty();
}

} // namespace

QString nomFichierSauvegarde(bool estFrancais)
{
    return estFrancais ? QStringLiteral("Sauvegarde.txt") : QStringLiteral("Save.txt");
}

QString enteteSauvegarde(const QString& modele, const QLocale& locale, const QDateTime& instant)
{
    // The time with its seconds, without the zone that Qt's long form adds.
    const QString formatHeure = locale.timeFormat(QLocale::LongFormat).remove(u't').trimmed();
    QString entete = modele;
    entete.replace(QStringLiteral("%%"), locale.toString(instant.date(), QLocale::ShortFormat));
    entete.replace(QStringLiteral("##"), locale.toString(instant.time(), formatHeure));
    return entete;
}

QString texteAvecEntete(const QString& entete, const QList<QStringView>& lignes)
{
    qsizetype taille = 2 * (entete.size() + 4);
    for (const QStringView ligne : lignes)
        taille += ligne.size() + kFinLigne.size();
    QString texte;
    texte.reserve(taille);
    texte.append(entete).append(kFinLigne);
    texte.append(QString(entete.size() + 2, u'-')).append(kFinLigne);
    for (const QStringView ligne : lignes)
        texte.append(ligne).append(kFinLigne);
    return texte;
}

Issue sauvegardeAuto(Programme& p)
{
    FichierPreferences& prefs = p.prefs;
    const QDate derniere = Dates::depuisSerie(prefs.lit(Enreg::kRappelsEtIcone1).dateEnreg);
    if (p.nbRappels() <= kRappelsSansSauvegarde)
        return Issue::RienAFaire;
    const QDateTime maintenant = p.plateforme.horloge.maintenant();
    const QDate aujourdhui = maintenant.date();
    const auto noteDate = [&] {
        prefs.modifie(Enreg::kRappelsEtIcone1,
                      [&](EnregPreference& e) { e.dateEnreg = Dates::versSerie(aujourdhui); });
    };
    if (derniere > aujourdhui) {
        noteDate();
        return Issue::DateRemiseAJour;
    }
    if (derniere.daysTo(aujourdhui) < kJoursEntreSauvegardes)
        return Issue::RienAFaire;
    if (p.importOuvert)
        return Issue::Differee;

    // A reminder file that cannot be read would give a backup poorer than
    // the one there is: that one stays.
    FichierTexte::Erreur erreur;
    const QString contenu =
        FichierTexte::lit(FichierTexte::trouveSansCasse(p.chemins.fichierRappels()), &erreur);
    if (erreur)
        return Issue::Echec;
    const QString entete =
        enteteSauvegarde(p.messages.litALUsage(u"Import/21"), p.locale, maintenant);
    const QString cible = FichierTexte::trouveSansCasse(p.chemins.dossierDonnees +
                                                        nomFichierSauvegarde(p.langue.estFrancais));
    const QString texte = texteAvecEntete(entete, FichierTexte::vuesDesLignes(contenu));
    if (!gardeSiPlusRiche(p, cible, nombreDeRappels(p, texte), maintenant) ||
        !FichierTexte::ecrit(p.ecritures, cible, texte))
        return Issue::Echec;
    noteDate();
    return Issue::Ecrite;
}

} // namespace Sauvegarde
