// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MagasinRappels.h"

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Rappel.h"
#include "i18n/Erreurs.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using FichierTexte::kFinLigne;
const QString kTiret = QStringLiteral(" - ");

// Path or file access error, in the numbering FichierTexte uses.
constexpr int kErreurAcces = 75;

// The number as the file holds it; blanks around it are allowed.
bool versEntier(QStringView texte, int& valeur)
{
    if (texte.size() == 2 && estChiffre(texte[0]) && estChiffre(texte[1])) {
        valeur = (texte[0].unicode() - u'0') * 10 + (texte[1].unicode() - u'0');
        return true;
    }
    bool ok = false;
    valeur = texte.trimmed().toInt(&ok);
    return ok;
}

void ajouteDeuxChiffres(QString& texte, int n)
{
    texte.append(QChar(u'0' + n / 10)).append(QChar(u'0' + n % 10));
}

bool sontDeuxChiffres(QStringView texte, int n)
{
    return texte.size() == 2 && texte[0] == QChar(u'0' + n / 10) &&
           texte[1] == QChar(u'0' + n % 10);
}

// Most lines hold a real date already; rolling it through 2000 is then
// needless work at every load.
JourMois normalise(int jour, int mois)
{
    if (QDate::isValid(2000, mois, jour))
        return {qint16(jour), qint16(mois)};
    return normaliseJourMois(jour, mois);
}

// What the file keeps: a day of 1 to 31 in a month of 1 to 12 stays as
// written, even 31 April, so that no start moves a reminder to another date;
// numbers beyond are rolled, as no editor writes them.
JourMois garde(int jour, int mois)
{
    if (mois >= 1 && mois <= 12 && jour >= 1 && jour <= 31)
        return {qint16(jour), qint16(mois)};
    return normaliseJourMois(jour, mois);
}

// The parts of a line by position, without copying them.
struct Morceaux
{
    QStringView jour;
    QStringView mois;
    QStringView texte;

    bool litJourMois(int& j, int& m) const { return versEntier(jour, j) && versEntier(mois, m); }

    // The date made valid by `forme` (`garde`: as the file keeps it); none
    // when the numbers cannot be read.
    std::optional<JourMois> date(JourMois (*forme)(int, int) = normalise) const
    {
        int j = 0;
        int m = 0;
        if (!litJourMois(j, m))
            return std::nullopt;
        return forme(j, m);
    }
};

Morceaux decoupe(QStringView ligne, bool jourAvantMois)
{
    const QStringView premier = ligne.mid(0, 2);
    const QStringView second = ligne.mid(3, 2);
    if (jourAvantMois)
        return {premier, second, ligne.mid(8)};
    return {second, premier, ligne.mid(8)};
}

// `texte` is exactly `morceaux` one after the other.
bool egaleMorceaux(QStringView texte, std::initializer_list<QStringView> morceaux)
{
    for (const QStringView morceau : morceaux) {
        if (!texte.startsWith(morceau))
            return false;
        texte = texte.sliced(morceau.size());
    }
    return texte.isEmpty();
}

// The entry re-formed from characters 1-2, sepDate, 4-5, " - " and 9 on,
// compared exactly with `cle`.
bool egaleReformee(QStringView entree, QStringView cle, QStringView sep)
{
    return egaleMorceaux(cle, {entree.mid(0, 2), sep, entree.mid(3, 2), kTiret, entree.mid(8)});
}

// `n` characters of `texte` from `debut`, as a QString sharing its buffer
// instead of a copy; a change to either copies it first, as for any shared
// QString. The caller makes sure a NUL follows them, as it follows the text
// of any QString.
QString partage(const QString& texte, qsizetype debut, qsizetype n)
{
    QString::DataPointer d = texte.data_ptr();
    d.setBegin(d.data() + debut);
    d.size = n;
    return QString(std::move(d));
}

// The end of `texte` from `debut`, sharing its buffer.
QString finPartagee(const QString& texte, qsizetype debut)
{
    debut = qMin(debut, texte.size());
    return partage(texte, debut, texte.size() - debut);
}

// Keys written one after the other into a single buffer, each followed by a
// NUL, then handed out as QStrings sharing it: the whole file takes one
// allocation instead of one per line.
class SuiteCles
{
public:
    SuiteCles(qsizetype nombre, qsizetype caracteres)
    {
        tampon_.reserve(caracteres + nombre);
        fins_.reserve(nombre);
    }

    // Where the next key is written.
    QString& tampon() { return tampon_; }
    // The key being written.
    QStringView cleEnCours() const { return QStringView(tampon_).sliced(debut_); }
    void termineCle()
    {
        fins_.append(tampon_.size());
        tampon_.append(QChar(0));
        debut_ = tampon_.size();
    }

    QStringList cles()
    {
        tampon_.squeeze();
        QStringList cles;
        cles.reserve(fins_.size());
        qsizetype debut = 0;
        for (const qsizetype fin : std::as_const(fins_)) {
            cles.append(partage(tampon_, debut, fin - debut));
            debut = fin + 1;
        }
        return cles;
    }

private:
    QString tampon_;
    QList<qsizetype> fins_;
    qsizetype debut_ = 0;
};

} // namespace

MagasinRappels::MagasinRappels(const Chemins& chemins, const ReglagesRegionaux& reglages,
                               const QLocale& locale, Dialogues& dialogues,
                               const Messages& messages, const Horloge& horloge,
                               const FichierTexte::Ecritures& ecritures)
    : lisABC(locale), chemins_(chemins), reglages_(reglages), dialogues_(dialogues),
      messages_(messages), horloge_(horloge), ecritures_(ecritures)
{
}

namespace {

void ecritCleTri(QString& cle, QStringView moisTexte, QStringView jourTexte, QStringView texte,
                 QStringView sepDate)
{
    cle.append(moisTexte).append(sepDate).append(jourTexte).append(kTiret).append(texte);
}

} // namespace

QString MagasinRappels::cleTri(QStringView moisTexte, QStringView jourTexte, QStringView texte,
                               QStringView sepDate)
{
    QString cle;
    cle.reserve(moisTexte.size() + sepDate.size() + jourTexte.size() + kTiret.size() +
                texte.size());
    ecritCleTri(cle, moisTexte, jourTexte, texte, sepDate);
    return cle;
}

LigneRappel MagasinRappels::lectureLigneRappel(QStringView ligne) const
{
    const Morceaux m = decoupe(ligne, reglages_.jourAvantMois);
    return {m.jour.toString(), m.mois.toString(), m.texte.toString()};
}

namespace {

// The reminder of a line or a key, with `texte` for its text.
Rappel rappelDe(const Morceaux& m, MagasinRappels::Dates dates, QString texte)
{
    const JourMois jm = (dates == MagasinRappels::Dates::Gardees ? m.date(garde) : m.date())
                            .value_or(JourMois{0, 0});
    return {qint16(jm.jour), qint16(jm.mois), std::move(texte)};
}

} // namespace

QList<Rappel> MagasinRappels::litRappels(Dates dates)
{
    if (dates == Dates::Normalisees && rappelsTries_)
        return *rappelsTries_;
    QString contenu;
    QList<QStringView> lignes;
    QList<Rappel> rappels;
    if (!litLignes(contenu, lignes))
        return rappels;
    rappels.reserve(lignes.size());
    for (const QStringView ligne : lignes) {
        const Morceaux m = decoupe(ligne, reglages_.jourAvantMois);
        rappels.append(rappelDe(m, dates, m.texte.toString()));
    }
    return rappels;
}

QString MagasinRappels::cleNormalisee(int jour, int mois, QStringView texte) const
{
    QString cle;
    cle.reserve(4 + reglages_.sepDate.size() + kTiret.size() + texte.size());
    ajouteCleNormalisee(cle, jour, mois, texte);
    return cle;
}

void MagasinRappels::ajouteCleNormalisee(QString& cle, int jour, int mois, QStringView texte) const
{
    ajouteDeuxChiffres(cle, mois);
    cle.append(reglages_.sepDate);
    ajouteDeuxChiffres(cle, jour);
    cle.append(kTiret).append(texte);
}

QString MagasinRappels::chemin() const
{
    return FichierTexte::trouveSansCasse(chemins_.fichierRappels());
}

QString MagasinRappels::formeLigne(int jour, int mois, QStringView suite) const
{
    QString ligne;
    ligne.reserve(5 + suite.size());
    ajouteDeuxChiffres(ligne, reglages_.jourAvantMois ? jour : mois);
    ligne.append(reglages_.sepDate);
    ajouteDeuxChiffres(ligne, reglages_.jourAvantMois ? mois : jour);
    return ligne.append(suite);
}

QString MagasinRappels::ligneDeCle(QStringView cle) const
{
    QString ligne;
    ligne.reserve(cle.size() + 2);
    ajouteLigneDeCle(ligne, cle);
    return ligne;
}

bool MagasinRappels::egaleLigneDeCle(QStringView ligne, QStringView cle) const
{
    if (!reglages_.jourAvantMois)
        return ligne == cle;
    return egaleMorceaux(ligne,
                         {cle.mid(3, 2), reglages_.sepDate, cle.mid(0, 2), kTiret, cle.mid(8)});
}

bool MagasinRappels::fichierSuitListe(QStringView contenu, const QList<QStringView>& lignes) const
{
    if (lignes.size() != lisABC.size())
        return false;
    qsizetype position = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringView ligne = lignes.at(i);
        if (ligne.data() != contenu.data() + position || !egaleLigneDeCle(ligne, lisABC.at(i)))
            return false;
        position += ligne.size();
        if (!contenu.sliced(position).startsWith(kFinLigne))
            return false;
        position += kFinLigne.size();
    }
    return position == contenu.size();
}

void MagasinRappels::ajouteLigneDeCle(QString& texte, QStringView cle) const
{
    if (!reglages_.jourAvantMois) {
        texte.append(cle);
        return;
    }
    texte.append(cle.mid(3, 2))
        .append(reglages_.sepDate)
        .append(cle.mid(0, 2))
        .append(kTiret)
        .append(cle.mid(8));
}

QStringList MagasinRappels::lisRappel() const
{
    QStringList lignes;
    lignes.reserve(lisABC.size());
    for (const QString& cle : lisABC.items())
        lignes.append(ligneDeCle(cle));
    return lignes;
}

QString MagasinRappels::ligneRappel(qsizetype position) const
{
    return ligneDeCle(lisABC.at(position));
}

void MagasinRappels::gardeRappelsTries()
{
    QList<Rappel> rappels;
    rappels.reserve(lisABC.size());
    for (const QString& cle : lisABC.items()) {
        // A key is "mm/dd - text", whatever order the file's lines take;
        // its text is shared, not copied.
        rappels.append(rappelDe(decoupe(cle, false), Dates::Normalisees, finPartagee(cle, 8)));
    }
    rappelsTries_ = std::move(rappels);
}

void MagasinRappels::signale(const FichierTexte::Erreur& erreur)
{
    afficheErreur(dialogues_, messages_, erreur.numero, erreur.description);
}

bool MagasinRappels::litLignes(QString& contenu, QList<QStringView>& lignes, bool* recode)
{
    if (lecture_) {
        contenu = lecture_->contenu;
        if (recode)
            *recode = lecture_->recode;
        lignes = FichierTexte::vuesDesLignes(contenu);
        return true;
    }
    FichierTexte::Erreur erreur;
    const QString fichier = chemin();
    bool recodage = false;
    contenu = FichierTexte::lit(fichier, &erreur, &recodage);
    if (erreur) {
        // What the file holds is not known: never replace it without a copy.
        fichierIllisible_ = true;
        if (!echecLectureSignale_)
            signaleLecture(erreur, fichier);
        echecLectureSignale_ = true;
        return false;
    }
    echecLectureSignale_ = false;
    if (recode)
        *recode = recodage;
    if (lectureUnique_)
        lecture_ = Lecture{contenu, recodage};
    lignes = FichierTexte::vuesDesLignes(contenu);
    return true;
}

void MagasinRappels::debutLectureUnique()
{
    lectureUnique_ = true;
}

void MagasinRappels::lectureSansEcriture()
{
    lectureUnique_ = true;
    sansEcriture_ = true;
}

void MagasinRappels::finLectureUnique()
{
    rappelsTries_.reset();
    lectureUnique_ = false;
    listesSuiventTri_ = false;
    lecture_.reset();
}

void MagasinRappels::signaleLecture(const FichierTexte::Erreur& erreur, const QString& fichier)
{
    QString texte = descriptionErreur(messages_, erreur, fichier);
    const QFileInfo info(fichier);
    if (info.exists() || info.isSymLink())
        texte += QStringLiteral("\n\n") + messages_.texte(u"Nuvaldo/22") + u'\n' +
                 QDir::toNativeSeparators(info.absolutePath());
    afficheErreur(dialogues_, messages_, erreur.numero, texte);
}

bool MagasinRappels::ecrit(const QString& texte)
{
    rappelsTries_.reset();
    if (sansEcriture_) {
        lecture_ = Lecture{texte, false};
        return true;
    }
    // Read-only: the start-up's rewrites are left undone without a word.
    if (ecritures_.lectureSeule())
        return false;
    // A folder put in the file's place would fail every save: it is set
    // aside whole, as an unreadable file is.
    const QFileInfo info(chemin());
    if (info.exists() && !info.isFile())
        fichierIllisible_ = true;
    if (!protegeFichierIllisible())
        return false;
    FichierTexte::Erreur erreur;
    if (FichierTexte::ecrit(ecritures_, chemin(), texte, &erreur)) {
        // Read back, the text written gives itself again.
        if (lectureUnique_)
            lecture_ = Lecture{texte, false};
        return true;
    }
    // The file may have been moved aside before the write failed.
    lecture_.reset();
    signale(erreur);
    return false;
}

bool MagasinRappels::gardeCopieDatee(bool deplacerSiIllisible)
{
    // Nothing is replaced, so nothing needs keeping.
    if (sansEcriture_)
        return true;
    if (ecritures_.lectureSeule())
        return false;
    // Copying a FIFO would wait for a writer, a link to a device would never
    // end and a runaway file would fill the disc: those are only moved aside,
    // as is a file that cannot be read.
    FichierTexte::Erreur erreur;
    const QString copie =
        FichierTexte::copieDatee(ecritures_, chemin(), horloge_.maintenant(), &erreur,
                                 deplacerSiIllisible ? FichierTexte::SiIllisible::Deplace
                                                     : FichierTexte::SiIllisible::Echoue);
    if (copie.isEmpty()) {
        signale(erreur);
        return false;
    }
    derniereCopie_ = copie;
    return true;
}

bool MagasinRappels::refuseEnLectureSeule()
{
    if (!ecritures_.lectureSeule())
        return false;
    dialogues_.message(messages_.texte(u"Nuvaldo/8"), QString(), Dialogues::Icone::Avertissement);
    return true;
}

bool MagasinRappels::protegeFichierIllisible()
{
    if (!fichierIllisible_)
        return true;
    const QFileInfo info(chemin());
    if (info.exists() || info.isSymLink()) {
        if (!gardeCopieDatee(true))
            return false;
        dialogues_.message(messages_.texte(u"Nuvaldo/1") + u'\n' + derniereCopie_,
                           messages_.texte(u"Base/25"), Dialogues::Icone::Information);
    }
    fichierIllisible_ = false;
    return true;
}

int MagasinRappels::compteRappels()
{
    const auto resultat = [this](int nombre) {
        if (inscritNombreRappels)
            inscritNombreRappels(nombre);
        return nombre;
    };
    // A repair writes lines that the next pass reads without stopping; the
    // bound only guards against a separator that no repair can give.
    for (int passe = 0; passe < 3; ++passe) {
        QString contenu;
        QList<QStringView> lignes;
        if (!litLignes(contenu, lignes))
            return 0;
        int compteur = 0;
        bool arret = false;
        for (const QStringView ligne : lignes) {
            int jour = 0;
            int mois = 0;
            if (ligne.mid(2, 1) != reglages_.sepDate ||
                !decoupe(ligne, reglages_.jourAvantMois).litJourMois(jour, mois)) {
                arret = true;
                break;
            }
            ++compteur;
        }
        if (!arret)
            return resultat(compteur);
        if (compteur == 0 && lignes.size() == 1 && lignes.first().isEmpty()) {
            // One empty line is how an emptied file is written.
            if (contenu != kFinLigne && !ecrit(kFinLigne))
                return 0;
            return resultat(0);
        }
        if (!normaliseFichierRappels()) {
            fichierIllisible_ = true;
            return 0;
        }
    }
    fichierIllisible_ = true;
    return 0;
}

bool MagasinRappels::normaliseFichierRappels()
{
    QString contenu;
    QList<QStringView> lignes;
    bool change = false;
    if (!litLignes(contenu, lignes, &change))
        return false;
    QStringList gardees;
    gardees.reserve(lignes.size());
    for (const QStringView ligne : lignes) {
        // Any one character but a digit parts day and month: the blank of
        // some systems' short dates too, so no line of theirs is lost.
        const QStringView sep = ligne.mid(2, 1);
        const bool sepLisible = !sep.isEmpty() && !estChiffre(sep[0]);
        const std::optional<JourMois> jm =
            sepLisible ? decoupe(ligne, reglages_.jourAvantMois).date(garde) : std::nullopt;
        if (!jm) {
            change = true;
            continue;
        }
        QString nouvelle = formeLigne(jm->jour, jm->mois, ligne.mid(5));
        change = change || nouvelle != ligne;
        gardees.append(std::move(nouvelle));
    }
    if (change && !gardeCopieDatee(false))
        return false;
    return ecrit(gardees.join(kFinLigne) + kFinLigne);
}

bool MagasinRappels::trieFichierRappels()
{
    QString contenu;
    QList<QStringView> lignes;
    // A line in another code than UTF-8 changes bytes when written back.
    bool change = false;
    if (!litLignes(contenu, lignes, &change))
        return false;
    SuiteCles cles(lignes.size(), contenu.size() + lignes.size() * reglages_.sepDate.size());
    for (const QStringView ligne : lignes) {
        const Morceaux m = decoupe(ligne, reglages_.jourAvantMois);
        const std::optional<JourMois> jm = m.date(garde);
        if (!jm) {
            ecritCleTri(cles.tampon(), m.mois, m.jour, m.texte, reglages_.sepDate);
            change = change || ligneDeCle(cles.cleEnCours()) != ligne;
            cles.termineCle();
            continue;
        }
        // Keys of the date kept: a line such as 45/01 would otherwise sort
        // apart from where every later load puts it, and positions in
        // lisABC and the management list would disagree.
        change = change || !sontDeuxChiffres(m.jour, jm->jour) ||
                 !sontDeuxChiffres(m.mois, jm->mois) || ligne.mid(2, 1) != reglages_.sepDate ||
                 ligne.mid(5, 3) != kTiret;
        ajouteCleNormalisee(cles.tampon(), jm->jour, jm->mois, m.texte);
        cles.termineCle();
    }
    lisABC.remplit(cles.cles());
    if (change && !gardeCopieDatee(false))
        return false;
    // Already sorted and written so: nothing to rewrite.
    if ((change || !fichierSuitListe(contenu, lignes)) && !ecritFichierRappels())
        return false;
    listesSuiventTri_ = lectureUnique_;
    return true;
}

void MagasinRappels::ajouteCleTri(const QString& moisTexte, const QString& jourTexte,
                                  const QString& texte)
{
    listesSuiventTri_ = false;
    lisABC.ajoute(cleTri(moisTexte, jourTexte, texte, reglages_.sepDate));
}

QString MagasinRappels::construitTexteRappels()
{
    QString texte;
    const QStringList& cles = lisABC.items();
    qsizetype taille = 0;
    for (const QString& cle : cles)
        taille += cle.size() + kFinLigne.size() + 2;
    texte.reserve(taille);
    for (qsizetype i = 0; i < cles.size(); ++i) {
        const QString& cle = cles.at(i);
        ajouteLigneDeCle(texte, cle);
        if (QStringView(cle).mid(8) == dernierTexteSaisi)
            indexDernierTexte = int(i);
        texte.append(kFinLigne);
    }
    texte.chop(kFinLigne.size());
    return texte;
}

bool MagasinRappels::ecritFichierRappels()
{
    return ecrit(construitTexteRappels() + kFinLigne);
}

bool MagasinRappels::chargeListesRappels()
{
    if (std::exchange(listesSuiventTri_, false) && nbRappels > 0) {
        // The file holds the keys just sorted: the window's first reading
        // is made from them, and the text read is no longer needed.
        gardeRappelsTries();
        if (!sansEcriture_)
            lecture_.reset();
        return true;
    }
    lisABC.vide();
    if (nbRappels <= 0)
        return true;
    QString contenu;
    QList<QStringView> lignes;
    if (!litLignes(contenu, lignes))
        return false;
    SuiteCles cles(lignes.size(), contenu.size() + lignes.size() * reglages_.sepDate.size());
    for (const QStringView ligne : lignes) {
        const Morceaux m = decoupe(ligne, reglages_.jourAvantMois);
        const std::optional<JourMois> jm = m.date(garde);
        if (!jm) {
            // Spoilt since the start-up repair: left out here, so the file
            // is copied before anything replaces it.
            fichierIllisible_ = true;
            continue;
        }
        ajouteCleNormalisee(cles.tampon(), jm->jour, jm->mois, m.texte);
        cles.termineCle();
    }
    lisABC.remplit(cles.cles());
    return true;
}

bool MagasinRappels::enregistre(bool videSiAucun)
{
    if (videSiAucun && lisABC.isEmpty())
        return ecrit(QString());
    return ecritFichierRappels();
}

template <typename Changement>
bool MagasinRappels::change(Changement&& changement, bool videSiAucun)
{
    // Put back when the file cannot be written, so that lisABC keeps
    // matching the file line for line.
    if (refuseEnLectureSeule())
        return false;
    listesSuiventTri_ = false;
    const QStringList avant = lisABC.items();
    const int nbAvant = nbRappels;
    changement();
    nbRappels = int(lisABC.size());
    if (enregistre(videSiAucun))
        return true;
    lisABC.restaure(avant);
    nbRappels = nbAvant;
    return false;
}

bool MagasinRappels::ajouteRappel(const QString& jourTexte, const QString& moisTexte,
                                  const QString& texte)
{
    return change(
        [&] {
            dernierTexteSaisi = texte;
            ajouteCleTri(moisTexte, jourTexte, texte);
        },
        false);
}

bool MagasinRappels::remplaceRappel(int position, const QString& jourTexte,
                                    const QString& moisTexte, const QString& texte)
{
    if (position < 0 || position >= lisABC.size())
        return false;
    return change(
        [&] {
            lisABC.retire(position);
            dernierTexteSaisi = texte;
            ajouteCleTri(moisTexte, jourTexte, texte);
        },
        false);
}

bool MagasinRappels::supprimeRappel(int position)
{
    if (position < 0 || position >= lisABC.size())
        return false;
    return change([&] { lisABC.retire(position); }, false);
}

bool MagasinRappels::changeCles(const QStringList& aRetirer, const QStringList& aAjouter)
{
    return change(
        [&] {
            for (const QString& cle : aRetirer) {
                const int i = indexCle(cle);
                if (i >= 0)
                    lisABC.retire(i);
            }
            for (const QString& cle : aAjouter)
                lisABC.ajoute(cle);
        },
        false);
}

bool MagasinRappels::effaceRappelAffiche(int indexAffiche)
{
    const int position = indexAffiche - 1;
    if (position < 0 || position >= lisABC.size())
        return false;
    return change([&] { lisABC.retire(position); }, true);
}

bool MagasinRappels::effaceTousLesRappels()
{
    if (refuseEnLectureSeule() || !protegeFichierIllisible())
        return false;
    lecture_.reset();
    rappelsTries_.reset();
    listesSuiventTri_ = false;
    QFile fichier(chemin());
    if (fichier.exists() && !fichier.remove()) {
        signale({kErreurAcces, fichier.errorString()});
        return false;
    }
    lisABC.vide();
    nbRappels = 0;
    return true;
}

bool MagasinRappels::retablitFichier()
{
    if (lisABC.isEmpty() || ecritures_.lectureSeule())
        return false;
    const QString fichier = chemin();
    const QFileInfo info(fichier);
    const bool absent = !info.exists() && !info.isSymLink();
    if (!absent) {
        FichierTexte::Erreur erreur;
        FichierTexte::litOctets(fichier, &erreur);
        if (!erreur)
            return false;
        fichierIllisible_ = true;
    }
    if (!enregistre(false))
        return false;
    // Set aside, the unreadable one has had its message.
    if (absent)
        dialogues_.message(messages_.texte(u"Nuvaldo/140") + u'\n' +
                               QDir::toNativeSeparators(fichier),
                           messages_.texte(u"Base/25"), Dialogues::Icone::Information);
    return true;
}

int MagasinRappels::indexCle(QStringView cle) const
{
    const QStringList& cles = lisABC.items();
    for (qsizetype i = 0; i < cles.size(); ++i) {
        if (egaleReformee(cles.at(i), cle, reglages_.sepDate))
            return int(i);
    }
    return -1;
}
