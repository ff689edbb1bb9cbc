#include "Import.h"

#include "core/Contexte.h"
#include "core/Rappel.h"
#include "i18n/Erreurs.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "prefs/FichierPreferences.h"
#include "shell/Programme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Import {

namespace {

const QString kFinLigne = QStringLiteral("\r\n");
const QString kDeuxPoints = QStringLiteral(" : ");
const QString kTiret = QStringLiteral(" - ");

constexpr int kErreurAcces = 75;
// A preferences file from elsewhere is taken only when it is made of whole
// records.
constexpr qint64 kPrefsMaxi = 1024 * EnregPreference::kTaille;

// One or two digits, a blank allowed beside a single digit.
bool litNombre(QStringView texte, int& valeur)
{
    const QStringView t = texte.trimmed();
    if (texte.size() != 2 || t.isEmpty())
        return false;
    valeur = 0;
    for (const QChar c : t) {
        if (!estChiffre(c))
            return false;
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    return true;
}

bool estSeparateur(QChar c, const QString& sepDate)
{
    return c == u'.' || c == u'/' || c == u'-' || (sepDate.size() == 1 && c == sepDate.at(0));
}

bool estRangeeDeTirets(QStringView ligne)
{
    const QStringView t = ligne.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'-'; });
}

QString ligneRappel(int jour, int mois, QStringView suite, const ReglagesRegionaux& r)
{
    const JourMois jm = normaliseJourMois(jour, mois);
    const QString premier = deuxChiffres(r.jourAvantMois ? jm.jour : jm.mois);
    const QString second = deuxChiffres(r.jourAvantMois ? jm.mois : jm.jour);
    QString ligne = premier + r.sepDate + second;
    // A line without " - " after its date gets one, as the reminder file
    // has it, and keeps all its characters.
    if (suite.startsWith(kTiret))
        return ligne.append(suite);
    return ligne.append(kTiret).append(suite.trimmed());
}

bool memeDossier(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The file holds something worth a copy before it is replaced.
bool aUnContenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) && !f.read(4096).trimmed().isEmpty();
}

// Binary content replaced in one step, as the text helper does for text.
// The source's preferences file, when it must replace ours.
bool prefsSource(const Programme& p, const QString& dossierSource, QByteArray& octets)
{
    const QString chemin =
        FichierTexte::trouveSansCasse(dossierSource + QStringLiteral("NUVALDO.NV2"));
    const QFileInfo info(chemin);
    if (!info.isFile() || memeDossier(dossierSource, p.chemins.dossierDonnees))
        return false;
    if (info.size() <= 0 || info.size() > kPrefsMaxi || info.size() % EnregPreference::kTaille)
        return false;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    octets = f.readAll();
    return octets.size() == info.size();
}

} // namespace

const QStringList& nomsAImporter()
{
    static const QStringList noms{QStringLiteral("List.txt"), QStringLiteral("Save.txt"),
                                  QStringLiteral("Liste_Rappels.txt"),
                                  QStringLiteral("Sauvegarde.txt")};
    return noms;
}

bool estNomAImporter(const QString& nom)
{
    return nomsAImporter().contains(nom, Qt::CaseInsensitive);
}

Contenu nettoie(QStringView texte, const ReglagesRegionaux& reglages)
{
    Contenu c;
    const QList<QStringView> lignes = FichierTexte::vuesDesLignes(texte);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringView ligne = lignes.at(i);
        int premier = 0;
        int second = 0;
        if (ligne.size() >= 5 && estSeparateur(ligne[2], reglages.sepDate) &&
            litNombre(ligne.mid(0, 2), premier) && litNombre(ligne.mid(3, 2), second)) {
            const int jour = reglages.jourAvantMois ? premier : second;
            const int mois = reglages.jourAvantMois ? second : premier;
            c.lignes.append(ligneRappel(jour, mois, ligne.mid(5), reglages));
            continue;
        }
        const bool miseEnPage = ligne.trimmed().isEmpty() || estRangeeDeTirets(ligne) ||
                                (i + 1 < lignes.size() && estRangeeDeTirets(lignes.at(i + 1)));
        if (!miseEnPage)
            ++c.lignesLaissees;
    }
    return c;
}

Contenu nettoyageFichierSauv(const QString& chemin, const ReglagesRegionaux& reglages,
                             FichierTexte::Erreur* erreur)
{
    FichierTexte::Erreur e;
    const QString texte = FichierTexte::lit(chemin, &e);
    if (erreur)
        *erreur = e;
    return e ? Contenu{} : nettoie(texte, reglages);
}

Resume getTotalRappelsSauv(const Contenu& contenu)
{
    return {int(contenu.lignes.size()), contenu.lignes.mid(0, kApercuMaxi), contenu.lignesLaissees};
}

QString texteResume(const Messages& m, const QString& nom, const QString& dossier,
                    const Resume& resume)
{
    QString t = m(u"Import/6") + kDeuxPoints + u'\n' + nom + QStringLiteral("\n\n") +
                m(u"Import/7") + kDeuxPoints + u'\n' + dossier + QStringLiteral("\n\n");
    const QString laissees = resume.lignesLaissees > 0
                                 ? m(u"Nuvaldo/100") + kDeuxPoints +
                                       QString::number(resume.lignesLaissees) +
                                       QStringLiteral("\n\n")
                                 : QString();
    if (resume.nbRappelsSauv <= 0)
        return t + laissees + (m(u"Import/13") + QStringLiteral(" !")).toUpper();
    t += m(u"Import/12") + kDeuxPoints + QString::number(resume.nbRappelsSauv) +
         QStringLiteral("\n\n") + m(u"Import/14") + kDeuxPoints + u'\n';
    for (const QString& ligne : resume.apercuRappels)
        t += ligne + u'\n';
    return t + u'\n' + laissees + m(u"Import/9");
}

bool IsThisFileGoodtoImport(Programme& p, const QString& dossierSource,
                            const QString& nomFichierSource)
{
    Dialogues& d = p.plateforme.dialogues;
    FichierTexte::Erreur erreur;
    const Contenu contenu =
        nettoyageFichierSauv(dossierSource + nomFichierSource, p.regional, &erreur);
    if (erreur)
        afficheErreur(d, p.messages, erreur.numero, erreur.description);
    const Resume resume = getTotalRappelsSauv(contenu);
    const QString texte = texteResume(p.messages, nomFichierSource, dossierSource, resume);
    const QString titre = p.messages(u"Import/11");
    if (resume.nbRappelsSauv <= 0) {
        d.message(texte, titre, Dialogues::Icone::Aucune);
        return false;
    }
    return d.question(texte, titre, Dialogues::Icone::Aucune, true);
}

IssueImport ImportSauvegarde(Programme& p, const QString& dossierSource,
                             const QString& nomFichierSource)
{
    IssueImport issue;
    Dialogues& d = p.plateforme.dialogues;
    const auto echec = [&](const FichierTexte::Erreur& e) {
        afficheErreur(d, p.messages, e.numero, e.description);
        return issue;
    };
    FichierTexte::Erreur erreur;
    const Contenu contenu =
        nettoyageFichierSauv(dossierSource + nomFichierSource, p.regional, &erreur);
    if (erreur)
        return echec(erreur);
    // Nothing to take: the reminders there are stay.
    if (contenu.lignes.isEmpty())
        return issue;

    const QDateTime maintenant = p.plateforme.horloge.maintenant();
    const QString rappels = FichierTexte::trouveSansCasse(p.chemins.fichierRappels());
    if (aUnContenu(rappels)) {
        const QString copie = FichierTexte::copieDatee(p.ecritures, rappels, maintenant, &erreur);
        if (copie.isEmpty())
            return echec(erreur);
        issue.copies.append(copie);
    }
    QByteArray prefs;
    const bool avecPrefs = prefsSource(p, dossierSource, prefs);
    const QString cheminPrefs = FichierTexte::trouveSansCasse(p.chemins.fichierPreferences());
    if (avecPrefs && QFileInfo::exists(cheminPrefs)) {
        const QString copie =
            FichierTexte::copieDatee(p.ecritures, cheminPrefs, maintenant, &erreur);
        if (copie.isEmpty())
            return echec(erreur);
        issue.copies.append(copie);
    }

    if (!FichierTexte::ecrit(p.ecritures, rappels, contenu.lignes.join(kFinLigne) + kFinLigne,
                             &erreur))
        return echec(erreur);
    issue.reussie = true;
    if (avecPrefs) {
        const bool ouvert = p.prefs.estOuvert();
        p.prefs.ferme();
        if (!FichierTexte::ecritOctets(p.ecritures, cheminPrefs, prefs, &erreur))
            afficheErreur(d, p.messages, erreur.numero, erreur.description);
        if (ouvert)
            p.prefs.ouvre(cheminPrefs, false);
    }
    return issue;
}

QString messageReussite(const Messages& m, int nbRappels, const QStringList& copies)
{
    QString t = m(u"Import/15") + QStringLiteral("\n\n") + m(u"Base/27") + kDeuxPoints +
                QString::number(nbRappels);
    if (!copies.isEmpty())
        t += QStringLiteral("\n\n") + m(u"Nuvaldo/101") + u'\n' + copies.join(u'\n');
    return t;
}

} // namespace Import
