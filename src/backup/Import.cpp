// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Import.h"

#include "EchecsFichiers.h"
#include "core/Contexte.h"
#include "core/DossierNatif.h"
#include "core/FichierTexte.h"
#include "core/Profil.h"
#include "core/Rappel.h"
#include "i18n/FichiersLangue.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "prefs/FichierPreferences.h"
#include "shell/Programme.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Import {

namespace {

using FichierTexte::kFinLigne;
const QString kDeuxPoints = QStringLiteral(" : ");
// The separator between a reminder's date and its text in the reminder file.
const QString kTiret = QStringLiteral(" - ");

// A preferences file from elsewhere is taken only when it is made of whole
// records.
constexpr qint64 kPrefsMaxi = 1024 * EnregPreference::kTaille;

// One or two digits, a blank allowed beside a single digit.
bool litNombre(QStringView texte, int& valeur)
{
    // The raw field must be two characters long, and one or two digits must remain after trimming:
    // " 5" and "5 " give 5, "12" gives 12, while "  " and "1a" fail.
    const QStringView t = texte.trimmed();
    if (texte.size() != 2 || t.isEmpty())
        return false;
    // valeur is built up as each digit is read, so it holds a usable number only when true is
    // returned.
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
    // '.', '/' and '-' are always accepted; the region's separator is added only when it is a
    // single character.
    return c == u'.' || c == u'/' || c == u'-' || (sepDate.size() == 1 && c == sepDate.at(0));
}

bool estRangeeDeTirets(QStringView ligne)
{
    const QStringView t = ligne.trimmed();
    // A blank line does not count as a row of dashes.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'-'; });
}

// The heading of an exported list's memo: one of the titles, then " :".
bool estTitreMemo(QStringView ligne, const QStringList& titres)
{
    const QStringView t = ligne.trimmed();
    if (!t.endsWith(u':'))
        return false;
    // Trimming both before and after the colon is removed lets "Mémo :" and "memo:" both match a
    // title "Mémo", case aside.
    const QStringView titre = t.chopped(1).trimmed();
    return !titre.isEmpty() && std::any_of(titres.begin(), titres.end(), [&](const QString& x) {
        return titre.compare(x.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

QString ligneRappel(int jour, int mois, QStringView suite, const ReglagesRegionaux& r)
{
    // Day and month pass through normaliseJourMois first; its result is what gets written, in the
    // region's order and with its separator.
    const JourMois jm = normaliseJourMois(jour, mois);
    const QString premier = deuxChiffres(r.jourAvantMois ? jm.jour : jm.mois);
    const QString second = deuxChiffres(r.jourAvantMois ? jm.mois : jm.jour);
    QString ligne = premier + r.sepDate + second;
    // The reminder file's " - " is kept with the text as it stands.
    if (suite.startsWith(kTiret))
        return ligne.append(suite);
    // Without it, a dash after the date, blanks around it or not, stands
    // for it: "15/02 -" has an empty text, "16/02-sans blanc" the text
    // "sans blanc".
    QStringView texte = suite.trimmed();
    // Only one leading dash is removed, so "15/02 -- x" keeps the text "- x".
    if (texte.startsWith(u'-'))
        texte = texte.sliced(1).trimmed();
    return ligne.append(kTiret).append(texte);
}

// The source's preferences file, when it must replace ours.
std::optional<QByteArray> prefsSource(const Programme& p, const QByteArray& dossier)
{
    // Importing from our own data folder leaves our preferences as they are.
    if (DossierNatif::memeDossier(dossier, QFile::encodeName(p.chemins.dossierDonnees)))
        return std::nullopt;
    const QByteArray nom = DossierNatif::trouveSansCasse(dossier, QStringLiteral("NUVALDO.NV2"));
    if (nom.isEmpty())
        return std::nullopt;
    FichierTexte::Erreur erreur;
    QByteArray octets = FichierTexte::litOctetsNatif(dossier + nom, &erreur, kPrefsMaxi);
    // A failed read, an empty file or a size that is not a whole number of records (two and a
    // half, say) means the source's preferences are not taken.
    if (erreur || octets.isEmpty() || octets.size() % EnregPreference::kTaille)
        return std::nullopt;
    return octets;
}

// Whatever stands at `chemin` before the import replaces it: a copy of a
// file that holds something, and anything that cannot be read (a FIFO, a
// link to a device, a file this user may not read) moved aside, as the
// reminder store does before its first write. False when it could not be
// kept, which is then told.
bool gardeAvantRemplacement(Programme& p, const QString& chemin, const QDateTime& instant,
                            QStringList& copies)
{
    const QFileInfo info(chemin);
    // Nothing needs keeping when nothing is there; a link whose target is missing still counts,
    // because exists() follows the link and isSymLink() does not.
    if (!info.exists() && !info.isSymLink())
        return true;
    FichierTexte::Erreur erreur;
    const QByteArray octets = FichierTexte::litOctets(chemin, &erreur);
    // A readable file that holds only whitespace is replaced without a copy; a read error leads to
    // the keeping step instead of skipping it.
    if (!erreur && octets.trimmed().isEmpty())
        return true;
    const QString copie = FichierTexte::copieDatee(p.ecritures, chemin, instant, &erreur,
                                                   FichierTexte::SiIllisible::Deplace);
    if (copie.isEmpty()) {
        // The user sees the write message for this path, and the caller stops before anything is
        // replaced.
        EchecsFichiers::signaleEcriture(p.plateforme.dialogues, p.messages, erreur, chemin);
        return false;
    }
    copies.append(copie);
    return true;
}

} // namespace

const QStringList& nomsAImporter()
{
    // Two of these are the names Export::nomFichierExport gives; estNomAImporter compares them
    // without regard to case.
    static const QStringList noms{QStringLiteral("List.txt"), QStringLiteral("Save.txt"),
                                  QStringLiteral("Liste_Rappels.txt"),
                                  QStringLiteral("Sauvegarde.txt")};
    return noms;
}

bool estNomAImporter(const QString& nom)
{
    // Recognises the copies gardeCopieDatee makes: "Save.txt.20141211-230542.bak" and
    // "Save.txt.20141211-230542-2.bak" are judged as "Save.txt"; any other name is judged as it
    // stands.
    static const QRegularExpression copieDatee(QStringLiteral(R"(^(.*)\.\d{8}-\d{6}(-\d+)?\.bak$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch copie = copieDatee.match(nom);
    return nomsAImporter().contains(copie.hasMatch() ? copie.captured(1) : nom,
                                    Qt::CaseInsensitive);
}

QStringList titresMemo(const Messages& messages, const Chemins& chemins)
{
    // The current language's title and the French one come first; each language file's Memo/2,
    // read up to the table's length for that key, is added when it is not empty and not already
    // listed.
    QStringList titres{messages(u"Memo/2"), Messages::texteFrancais(u"Memo/2")};
    for (const FichierLangue& f : fichiersLangue(chemins.dossierLangues)) {
        const QString titre = litChaineProfil(f.chemin, QStringLiteral("Memo"), QStringLiteral("2"),
                                              QString(), Messages::longueur(u"Memo/2"));
        if (!titre.isEmpty() && !titres.contains(titre))
            titres.append(titre);
    }
    return titres;
}

Contenu nettoie(QStringView texte, const ReglagesRegionaux& reglages, const QStringList& titresMemo)
{
    Contenu c;
    const QList<QStringView> lignes = FichierTexte::vuesDesLignes(texte);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringView ligne = lignes.at(i);
        int premier = 0;
        int second = 0;
        // A reminder line has at least 5 characters, a separator at index 2 and a number in each
        // two-character field around it; with the day first, "15/02 anniv" gives day 15, month 2
        // and the rest " anniv".
        if (ligne.size() >= 5 && estSeparateur(ligne[2], reglages.sepDate) &&
            litNombre(ligne.mid(0, 2), premier) && litNombre(ligne.mid(3, 2), second)) {
            const int jour = reglages.jourAvantMois ? premier : second;
            const int mois = reglages.jourAvantMois ? second : premier;
            c.lignes.append(ligneRappel(jour, mois, ligne.mid(5), reglages));
            continue;
        }
        // An exported list ends with its memo, whose lines are free text
        // even where they start like a date.
        if (estTitreMemo(ligne, titresMemo))
            break;
        // Blank lines, rows of dashes and a line just above a row of dashes (a heading) are
        // layout; each other unrecognised line adds one to lignesLaissees.
        const bool miseEnPage = ligne.trimmed().isEmpty() || estRangeeDeTirets(ligne) ||
                                (i + 1 < lignes.size() && estRangeeDeTirets(lignes.at(i + 1)));
        if (!miseEnPage)
            ++c.lignesLaissees;
    }
    return c;
}

Contenu nettoyageFichierSauv(const QByteArray& chemin, const ReglagesRegionaux& reglages,
                             const QStringList& titresMemo, FichierTexte::Erreur* erreur)
{
    FichierTexte::Erreur e;
    const QByteArray octets = FichierTexte::litOctetsNatif(chemin, &e);
    if (erreur)
        *erreur = e;
    // The error is passed out even on success, as the no-error value, and a failed read gives an
    // empty Contenu.
    return e ? Contenu{} : nettoie(FichierTexte::decode(octets), reglages, titresMemo);
}

// A folder given as text is encoded to the system's bytes, while natif keeps the given bytes
// exactly as they are.
Source::Source(const QString& d, const QString& n) : dossier(QFile::encodeName(d)), nom(n) {}

Source Source::natif(const QByteArray& dossier, const QString& nom)
{
    Source s(QString(), nom);
    s.dossier = dossier;
    return s;
}

QByteArray Source::chemin() const
{
    // No separator is added here, so dossier must end with one.
    return dossier + QFile::encodeName(nom);
}

QString Source::dossierLisible() const
{
    return DossierNatif::lisible(dossier);
}

QString Source::cheminLisible() const
{
    return dossierLisible() + nom;
}

Lecture litSource(const Programme& p, const Source& source)
{
    Lecture l(source);
    l.contenu = nettoyageFichierSauv(source.chemin(), p.regional, titresMemo(p.messages, p.chemins),
                                     &l.erreur);
    // Preferences are looked for only when the reminder file was read without error.
    if (!l.erreur)
        l.preferences = prefsSource(p, source.dossier);
    return l;
}

Resume getTotalRappelsSauv(const Contenu& contenu)
{
    // The preview holds at most kApercuMaxi lines; mid gives fewer when the file has fewer.
    return {int(contenu.lignes.size()), contenu.lignes.mid(0, kApercuMaxi), contenu.lignesLaissees};
}

QString texteSansRappel(const Messages& m)
{
    return (m(u"Import/13") + QStringLiteral(" !")).toUpper();
}

QString texteResume(const Messages& m, const QString& nom, const QString& dossier,
                    const Resume& resume)
{
    QString t = m(u"Import/6") + kDeuxPoints + u'\n' + nom + QStringLiteral("\n\n") +
                m(u"Import/7") + kDeuxPoints + u'\n' + dossier + QStringLiteral("\n\n");
    // The count of lines left out appears only when there are some.
    const QString laissees = resume.lignesLaissees > 0
                                 ? m(u"Nuvaldo/100") + kDeuxPoints +
                                       QString::number(resume.lignesLaissees) +
                                       QStringLiteral("\n\n")
                                 : QString();
    // With no reminders, the text ends with the uppercase no-reminder line and asks no question.
    if (resume.nbRappelsSauv <= 0)
        return t + laissees + texteSansRappel(m);
    t += m(u"Import/12") + kDeuxPoints + QString::number(resume.nbRappelsSauv) +
         QStringLiteral("\n\n") + m(u"Import/14") + kDeuxPoints + u'\n';
    for (const QString& ligne : resume.apercuRappels)
        t += ligne + u'\n';
    // Otherwise the preview lines come first, then the left-out count, then the Import/9 text that
    // closes the summary.
    return t + u'\n' + laissees + m(u"Import/9");
}

std::optional<Lecture> IsThisFileGoodtoImport(Programme& p, const Source& source)
{
    Dialogues& d = p.plateforme.dialogues;
    Lecture lecture = litSource(p, source);
    // There are three ways out without importing: a read error is reported, a file without
    // reminders is only shown, and the user may decline.
    if (lecture.erreur) {
        EchecsFichiers::signaleLecture(d, p.messages, lecture.erreur, source.cheminLisible());
        return std::nullopt;
    }
    const Resume resume = getTotalRappelsSauv(lecture.contenu);
    const QString texte = texteResume(p.messages, source.nom, source.dossierLisible(), resume);
    const QString titre = p.messages(u"Import/11");
    if (resume.nbRappelsSauv <= 0) {
        d.message(texte, titre, Dialogues::Icone::Aucune);
        return std::nullopt;
    }
    if (!d.question(texte, titre, Dialogues::Icone::Aucune, true))
        return std::nullopt;
    // The Lecture goes on to ImportSauvegarde, so the file is not read a second time.
    return lecture;
}

IssueImport ImportSauvegarde(Programme& p, const Lecture& lecture)
{
    IssueImport issue;
    Dialogues& d = p.plateforme.dialogues;
    const Messages& m = p.messages;
    if (lecture.erreur) {
        EchecsFichiers::signaleLecture(d, m, lecture.erreur, lecture.source.cheminLisible());
        return issue;
    }
    // Nothing to take: the reminders there are stay, and the user knows why.
    if (lecture.contenu.lignes.isEmpty()) {
        d.message(texteSansRappel(m), m(u"Import/11"), Dialogues::Icone::Aucune);
        return issue;
    }

    const QDateTime maintenant = p.plateforme.horloge.maintenant();
    const QString rappels = FichierTexte::trouveSansCasse(p.chemins.fichierRappels());
    const QString cheminPrefs = FichierTexte::trouveSansCasse(p.chemins.fichierPreferences());
    QStringList copies;
    // Both copies are made before either file is written; if the preferences copy fails, the
    // reminder file is left untouched too.
    if (!gardeAvantRemplacement(p, rappels, maintenant, copies) ||
        (lecture.preferences && !gardeAvantRemplacement(p, cheminPrefs, maintenant, copies)))
        return issue;
    // The copies are reported even when the write below then fails.
    issue.copies = copies;

    FichierTexte::Erreur erreur;
    // The reminder lines, each ended by kFinLigne, replace the whole reminder file.
    if (!FichierTexte::ecrit(p.ecritures, rappels,
                             lecture.contenu.lignes.join(kFinLigne) + kFinLigne, &erreur)) {
        EchecsFichiers::signaleEcriture(d, m, erreur, rappels);
        return issue;
    }
    // The import counts as a success once the reminders are written; a failed preferences write is
    // reported but does not undo it.
    issue.reussie = true;
    if (lecture.preferences) {
        const bool ouvert = p.prefs.estOuvert();
        // The preferences are closed while their file is replaced, then reopened only if they were
        // open before.
        p.prefs.ferme();
        if (!FichierTexte::ecritOctets(p.ecritures, cheminPrefs, *lecture.preferences, &erreur))
            EchecsFichiers::signaleEcriture(d, m, erreur, cheminPrefs);
        if (ouvert)
            p.prefs.ouvre(cheminPrefs, false);
    }
    return issue;
}

QString messageReussite(const Messages& m, int nbRappels, const QStringList& copies)
{
    QString t = m(u"Import/15") + QStringLiteral("\n\n") + m(u"Base/27") + kDeuxPoints +
                QString::number(nbRappels);
    // Each kept copy's path goes on its own line, after the Nuvaldo/101 text.
    if (!copies.isEmpty())
        t += QStringLiteral("\n\n") + m(u"Nuvaldo/101") + u'\n' + copies.join(u'\n');
    return t;
}

} // namespace Import
