#include "Demarrage.h"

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

namespace {

void fixeDossiers(Programme& p)
{
    Chemins& c = p.chemins;
    c.dossierAppli = p.plateforme.dossiers.dossierApplication();
    const QString donnees = p.plateforme.dossiers.dossierDonneesUtilisateur();
    c.dossierDonnees = donnees.isEmpty() ? QString() : donnees + QStringLiteral("Nuvaldo/");
    c.dossierLangues = c.dossierDonnees + QStringLiteral("lang/");
    c.dossierFetes = c.dossierDonnees + QStringLiteral("fetes/");
    FichiersDonnees::installeFichiersDonnees(c);
}

void ouvrePreferences(Programme& p)
{
    const QString chemin = p.chemins.fichierPreferences();
    p.fichierPrefsNouveau = !FichierTexte::existeSansCasse(chemin);
    if (!p.fichierPrefsNouveau && !p.prefs.estOuvert())
        p.prefs.ouvre(FichierTexte::trouveSansCasse(chemin), false);
}

void litReglagesRegionaux(Programme& p)
{
    p.locale = p.plateforme.regional.locale();
    const ReglagesRegionaux r = reglagesDepuisLocale(p.locale);
    p.regional.sepDecimal = r.sepDecimal;
    p.regional.sepDecimalAutre = r.sepDecimalAutre;
    p.regional.sepDate = r.sepDate;
    p.regional.sepHeure = r.sepHeure;
    p.regional.sepDateRemplace = r.sepDateRemplace;
}

} // namespace

DonneesCreation donneesCreation(Programme& p)
{
    Horloge& h = p.plateforme.horloge;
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
    const QDate aujourdhui = p.plateforme.horloge.aujourdhui();
    p.jourAujourdhui = qint16(aujourdhui.day());
    p.moisAujourdhui = qint16(aujourdhui.month());
    p.dateReference = aujourdhui;
    p.dateDuJour = aujourdhui;
    p.quantiemeAujourdhui = qint16(Dates::quantieme(aujourdhui));
}

void choisitLangue(Programme& p)
{
    const qint32 lcidPreference = p.prefs.estOuvert() ? p.prefs.lit(Option::kLangue).valeur : 0;
    getLangueSysUser(p.langue, lcidPreference, p.chemins, p.plateforme.regional,
                     p.plateforme.dialogues, p.messages);
    p.messages.getVariablesLangue(p.langue);
}

void chargeRappels(Programme& p)
{
    Plateforme& pf = p.plateforme;
    p.rappels.emplace(p.chemins, p.regional, p.locale, pf.dialogues, p.messages, pf.horloge);
    MagasinRappels& r = *p.rappels;
    r.inscritNombreRappels = [&p](int n) { ecritNombreRappels(p.prefs, n); };
    r.nbRappels = r.compteRappels();
    if (r.nbRappels > 0) {
        r.trieFichierRappels();
        r.chargeListesRappels();
    }
}

void ecritHistorique(Programme& p)
{
    Horloge& h = p.plateforme.horloge;
    Historique::ecritFichierHistoric(p.chemins, p.locale, h.maintenant());
    Historique::MAJfichTempHistoric(p.chemins, p.locale, h.maintenant(), h.msDepuisDemarrage());
}

} // namespace

IssueChargement chargeProgramme(Programme& p, const std::function<void()>& remplitFenetre)
{
    Dialogues& dialogues = p.plateforme.dialogues;
    p.chargementEnCours = true;
    fixeDossiers(p);
    FichiersDonnees::IsFichierNVD(p.chemins, dialogues, p.messages);
    p.messages.getLangueFR();
    ouvrePreferences(p);
    choisitLangue(p);
    if (!p.rechargementEnCours &&
        p.plateforme.instance.autreInstanceActive(p.chemins.dossierDonnees)) {
        FichiersDonnees::getMsgXP(dialogues, p.messages);
        return IssueChargement::DejaOuvert;
    }
    litReglagesRegionaux(p);
    getMoreInfos(p);
    if (p.fichierPrefsNouveau)
        creationInfosBase(p.prefs, donneesCreation(p));
    if (!getInfosUser(p))
        return IssueChargement::Abandon;
    FichiersDonnees::isALLfichiersPRESENTS(p.prefs, p.chemins, p.langue.estFrancais);
    if (!FichierTexte::existeSansCasse(p.chemins.fichierSaintsFrancais()))
        appliqueOption(p.prefs, p.options, 1, Option::kMasquerSaint, true);
    getPreferencesUser(p.prefs, p.options);
    p.couleurs = getVarCouleurs(p.prefs, p.options, p.messages, &p.nomApparence);
    fixeAujourdhui(p);
    chargeRappels(p);
    if (remplitFenetre)
        remplitFenetre();
    p.chargementEnCours = false;
    if (!p.rechargementEnCours)
        ecritHistorique(p);
    p.rechargementEnCours = false;
    return IssueChargement::Pret;
}

void dechargeProgramme(Programme& p)
{
    p.prefs.ferme();
}
