// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Demarrage.h"

#include "Diagnostic.h"
#include "FichiersDonnees.h"
#include "Historique.h"
#include "Programme.h"
#include "core/Dates.h"
#include "core/FichierTexte.h"
#include "core/Regional.h"
#include "i18n/ChoixLangue.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Horloge.h"
#include "platform/InstanceUnique.h"
#include "platform/Regional.h"

#include <QDir>

namespace {

// What opening the preferences found that the user must hear of, once the
// language is chosen.
struct EtatPreferences
{
    // Set when a preferences file exists but would not open; the checks after the opening are then
    // skipped, so `nonModifiable` stays false and `copieCoupe` stays empty.
    bool illisible = false;
    // Set when the file opened but `estModifiable` reports that it cannot be saved.
    bool nonModifiable = false;
    // The dated copy of a file found cut short.
    QString copieCoupe;
};

// `reparer`: this copy is the one that runs, and may mend a file cut short.
EtatPreferences ouvrePreferences(Programme& p, bool reparer)
{
    const QString chemin = p.chemins.fichierPreferences();
    // A file counts as new only when no file of that name exists in any letter case;
    // `getMoreInfos` opens it in that case, later in the load.
    p.fichierPrefsNouveau = !FichierTexte::existeSansCasse(chemin);
    EtatPreferences etat;
    // There is nothing to open for a new file, and a file that is already open is left as it is.
    // Either way the state returned is all false and empty.
    if (p.fichierPrefsNouveau || p.prefs.estOuvert())
        return etat;
    // The name found on disk is opened, since it may differ from the expected path by letter case
    // alone.
    const QString trouve = FichierTexte::trouveSansCasse(chemin);
    if (!p.prefs.ouvre(trouve, false)) {
        etat.illisible = true;
        return etat;
    }
    etat.nonModifiable = !p.prefs.estModifiable();
    const QDateTime maintenant = p.plateforme.horloge.maintenant();
    // `chargeProgramme` passes false when another copy holds the lock, so that copy never writes a
    // mended file.
    if (reparer)
        etat.copieCoupe = completeFichierCoupe(p.prefs, maintenant);
    verifieComptes(p.prefs, maintenant);
    return etat;
}

// Options that cannot be read or saved, or were partly lost, are said once
// a start, in the user's language.
void signalePreferences(Programme& p, const EtatPreferences& etat)
{
    Dialogues& dialogues = p.plateforme.dialogues;
    // Nothing is said during a reload or in a read-only run; the read-only message already told
    // the user that this run saves nothing.
    if (p.rechargementEnCours || p.ecritures.lectureSeule())
        return;
    if (etat.illisible || etat.nonModifiable) {
        // A file that cannot be read takes message 141 in preference to 143, so only one warning
        // is shown. Any `%%` in the text becomes the file's native path.
        QString texte = p.messages.texte(etat.illisible ? u"Nuvaldo/141" : u"Nuvaldo/143");
        texte.replace(QStringLiteral("%%"),
                      QDir::toNativeSeparators(p.chemins.fichierPreferences()));
        dialogues.message(texte, QString(), Dialogues::Icone::Avertissement);
    }
    // The notice about a cut file is separate and comes after the warning. It has its own title,
    // and the dated copy's path sits on its own line.
    if (!etat.copieCoupe.isEmpty())
        dialogues.message(p.messages.texte(u"Nuvaldo/142") + u'\n' +
                              QDir::toNativeSeparators(etat.copieCoupe),
                          p.messages.texte(u"Base/25"), Dialogues::Icone::Information);
}

// The one message of a data folder that cannot be written: where it is,
// what is wrong with it, and that this run saves nothing.
void signaleLectureSeule(Programme& p, const InstanceUnique::Resultat& verrou)
{
    const Messages& m = p.messages;
    QString texte = m.texte(u"Nuvaldo/2");
    texte.replace(QStringLiteral("%%"), QDir::toNativeSeparators(p.chemins.dossierDonnees));
    QString raison;
    // Each known problem has its own text. `Aucun` and `Autre` fall back to the lock's own
    // description; when that is empty, no reason line is added.
    switch (verrou.probleme) {
    case InstanceUnique::Probleme::LectureSeule:
        raison = m.texte(u"Nuvaldo/3");
        break;
    case InstanceUnique::Probleme::Plein:
        raison = m.texte(u"Nuvaldo/4");
        break;
    case InstanceUnique::Probleme::PasUnDossier:
        raison = m.texte(u"Nuvaldo/5");
        break;
    case InstanceUnique::Probleme::VerrouEstUnDossier:
        raison = m.texte(u"Nuvaldo/6");
        break;
    case InstanceUnique::Probleme::Aucun:
    case InstanceUnique::Probleme::Autre:
        raison = verrou.description;
        break;
    }
    if (!raison.isEmpty())
        texte += u'\n' + raison;
    // The closing text always comes last, after a blank line, whatever the reason.
    texte += QStringLiteral("\n\n") + m.texte(u"Nuvaldo/7");
    p.plateforme.dialogues.message(texte, QString(), Dialogues::Icone::Avertissement);
}

void litReglagesRegionaux(Programme& p)
{
    // The locale is read first because every separator below is derived from it. The time zone is
    // asked of the platform separately.
    p.locale = p.plateforme.regional.locale();
    const ReglagesRegionaux r = reglagesDepuisLocale(p.locale);
    p.regional.sepDecimal = r.sepDecimal;
    p.regional.sepDecimalAutre = r.sepDecimalAutre;
    p.regional.sepDate = r.sepDate;
    p.regional.sepHeure = r.sepHeure;
    p.regional.sepDateRemplace = r.sepDateRemplace;
    p.regional.sepDateSysteme = r.sepDateSysteme;
    p.regional.fuseauHoraire = p.plateforme.regional.fuseauHoraire();
}

} // namespace

Chemins cheminsDuProgramme(const Dossiers& dossiers)
{
    Chemins c;
    c.dossierAppli = dossiers.dossierApplication();
    const QString donnees = dossiers.dossierDonneesUtilisateur();
    // The user-data folder is joined without a separator, so it must end with one. For `D/`, the
    // data folder is `D/Nuvaldo/` and the languages are in `D/Nuvaldo/lang/`. With no user-data
    // folder the data folder is empty and the sub-folders are the bare `lang/` and `fetes/`.
    c.dossierDonnees = donnees.isEmpty() ? QString() : donnees + QStringLiteral("Nuvaldo/");
    c.dossierLangues = c.dossierDonnees + QStringLiteral("lang/");
    c.dossierFetes = c.dossierDonnees + QStringLiteral("fetes/");
    return c;
}

DonneesCreation donneesCreation(Programme& p)
{
    Horloge& h = p.plateforme.horloge;
    // The clock is read at the call, so each call gives a snapshot of that moment.
    return {p.messages,
            p.chemins,
            p.langue,
            p.faits,
            p.locale,
            h.maintenant(),
            h.maintenantUtc(),
            h.msDepuisDemarrage(),
            p.plateforme.dossiers.dossierDemarrage(),
            p.plateforme.dossiers.cheminExecutable()};
}

namespace {

void fixeAujourdhui(Programme& p)
{
    // Today is read once and spread over the day, month, reference date, current date and day of
    // the year. All of them then agree even if midnight passes during the load.
    const QDate aujourdhui = p.plateforme.horloge.aujourdhui();
    p.jourAujourdhui = qint16(aujourdhui.day());
    p.moisAujourdhui = qint16(aujourdhui.month());
    p.dateReference = aujourdhui;
    p.dateDuJour = aujourdhui;
    p.quantiemeAujourdhui = qint16(Dates::quantieme(aujourdhui));
}

void choisitLangue(Programme& p)
{
    // With no preferences file open, 0 is passed as the preferred language id, and the choice is
    // left to `getLangueSysUser`.
    const qint32 lcidPreference = p.prefs.estOuvert() ? p.prefs.lit(Option::kLangue).valeur : 0;
    getLangueSysUser(p.langue, lcidPreference, p.chemins, p.plateforme.regional,
                     p.plateforme.dialogues, p.messages);
    // The language's variables are loaded only once the language is settled.
    p.messages.getVariablesLangue(p.langue);
}

void chargeRappels(Programme& p)
{
    Plateforme& pf = p.plateforme;
    // A fresh store is built in place of any store from an earlier load. It is built before the
    // read-only test, so `p.rappels` is always set after this.
    p.rappels.emplace(p.chemins, p.regional, p.locale, pf.dialogues, p.messages, pf.horloge,
                      p.ecritures);
    MagasinRappels& r = *p.rappels;
    // The callback holds `p` by reference and stores the count in the preferences. It must not be
    // called once the program is gone.
    r.inscritNombreRappels = [&p](int n) { ecritNombreRappels(p.prefs, n); };
    // Read-only, a missing file is no news: the folder's message said it all.
    if (p.ecritures.lectureSeule() && !FichierTexte::existeSansCasse(p.chemins.fichierRappels()))
        return;
    // Counting, sorting, the lists and the window's first filling share one
    // reading of the file; `chargeProgramme` ends it.
    r.debutLectureUnique();
    // An empty file skips the sorting and the lists. The reading begun above stays open either way
    // until `termineChargement`.
    r.nbRappels = r.compteRappels();
    if (r.nbRappels > 0) {
        r.trieFichierRappels();
        r.chargeListesRappels();
    }
}

void ecritHistorique(Programme& p)
{
    Horloge& h = p.plateforme.horloge;
    // The log first takes the previous run's closing line and this run's opening line. Only then
    // is the side file overwritten with this run's closing line; in the other order the previous
    // close would be lost.
    Historique::ecritFichierHistoric(p.ecritures, p.chemins, p.locale, h.maintenant());
    Historique::MAJfichTempHistoric(p.ecritures, p.chemins, p.locale, h.maintenant(),
                                    h.msDepuisDemarrage());
}

} // namespace

IssueChargement chargeProgramme(Programme& p, const std::function<void()>& remplitFenetre,
                                FinChargement fin)
{
    Dialogues& dialogues = p.plateforme.dialogues;
    // The flag is cleared only in `termineChargement`, so `remplitFenetre` and a deferred end both
    // run while it is set.
    p.chargementEnCours = true;
    p.chemins = cheminsDuProgramme(p.plateforme.dossiers);
    // The lock is taken before anything is written: a second copy writes
    // nothing, and a folder that cannot be written makes the run read-only.
    InstanceUnique::Resultat verrou;
    // On a reload no lock is asked for, and `verrou` keeps its default-constructed value.
    if (!p.rechargementEnCours) {
        verrou = p.plateforme.instance.prendVerrou(p.chemins.dossierDonnees);
        if (verrou.verrou == InstanceUnique::Verrou::Impossible)
            p.ecritures.passeEnLectureSeule();
    }
    const bool autreInstance = verrou.verrou == InstanceUnique::Verrou::AutreInstance;
    // Shipped files are copied, and empty reminder and history files are made, only by the copy
    // that holds the lock and can write.
    if (!autreInstance && !p.ecritures.lectureSeule()) {
        FichiersDonnees::installeFichiersDonnees(p.ecritures, p.chemins);
        FichiersDonnees::IsFichierNVD(p.ecritures, p.chemins, dialogues, p.messages);
    }
    p.messages.getLangueFR();
    // The preferences are opened before the language is chosen, because the stored language id is
    // read from them. Their problems are reported later, in that language.
    const EtatPreferences etatPreferences = ouvrePreferences(p, !autreInstance);
    choisitLangue(p);
    // A second copy stops here, once its language is known, so its message is in the user's
    // language.
    if (autreInstance) {
        FichiersDonnees::getMsgXP(dialogues, p.messages);
        return IssueChargement::DejaOuvert;
    }
    // The read-only message comes before the preferences message, which is itself never shown in a
    // read-only run.
    if (verrou.verrou == InstanceUnique::Verrou::Impossible)
        signaleLectureSeule(p, verrou);
    signalePreferences(p, etatPreferences);
    litReglagesRegionaux(p);
    getMoreInfos(p);
    // First-use records are written only for a file that was just created, after `getMoreInfos`
    // has opened it and gathered the system facts.
    if (p.fichierPrefsNouveau && !p.ecritures.lectureSeule())
        creationInfosBase(p.prefs, donneesCreation(p));
    if (!getInfosUser(p))
        return IssueChargement::Abandon;
    FichiersDonnees::isALLfichiersPRESENTS(p.prefs, p.chemins, p.langue.estFrancais);
    // Without the French saints file, the `kMasquerSaint` option is set to true before the
    // preferences are read into `p.options`.
    if (!FichierTexte::existeSansCasse(p.chemins.fichierSaintsFrancais()))
        appliqueOption(p.prefs, p.options, 1, Option::kMasquerSaint, true);
    getPreferencesUser(p.prefs, p.options);
    p.couleurs = getVarCouleurs(p.prefs, p.options, p.messages, &p.nomApparence);
    // Today is fixed before the reminders load, so the window is filled against today's date.
    fixeAujourdhui(p);
    chargeRappels(p);
    if (remplitFenetre)
        remplitFenetre();
    // With a deferred end, the caller must call `termineChargement` itself after the window is
    // painted; until then the reminder file's single reading stays open.
    if (fin == FinChargement::Immediate)
        termineChargement(p);
    return IssueChargement::Pret;
}

void termineChargement(Programme& p)
{
    if (p.rappels)
        p.rappels->finLectureUnique();
    p.chargementEnCours = false;
    // The history is written once per process, since a reload skips it. The reload flag is cleared
    // only here, after the loading flag.
    if (!p.rechargementEnCours)
        ecritHistorique(p);
    p.rechargementEnCours = false;
}

void dechargeProgramme(Programme& p)
{
    // The reminders held in memory are all that is left of a file removed
    // or replaced while the program ran.
    if (p.rappels)
        p.rappels->retablitFichier();
    p.prefs.ferme();
}
