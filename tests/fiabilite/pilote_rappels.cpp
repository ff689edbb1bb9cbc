// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the reminder store the way the editors do, with random adds,
// edits and deletes, until it has run `operations` of them or is killed.
//
//   pilote_rappels <data folder> <seed> <operations>
//
// What it tells its supervisor goes to standard output, one short line per
// event, each a single write(2) to the pipe, so that a line written before
// a kill is there to be read after it:
//   S <sha1>   the reminder file as start-up left it
//   I <sha1>   the content the next save is about to give the file
//   D <sha1>   that save returned and the file holds it
//   F          every operation done
//   E <why>    a check failed (exit status 2)

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Rappel.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/HorlogeTest.h"
#include "shell/FichiersDonnees.h"
#include "store/MagasinRappels.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <unistd.h>

namespace {

const QByteArray kFinLigne = "\r\n";

void dit(const QByteArray& ligne)
{
    const QByteArray tout = ligne + '\n';
    qsizetype ecrit = 0;
    while (ecrit < tout.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, tout.constData() + ecrit, tout.size() - ecrit);
        if (n <= 0)
            std::_Exit(4);
        ecrit += n;
    }
}

[[noreturn]] void echoue(const QString& pourquoi)
{
    dit("E " + pourquoi.toUtf8());
    std::_Exit(2);
}

QByteArray empreinte(const QByteArray& octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha1).toHex();
}

QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        echoue(QStringLiteral("cannot read ") + chemin);
    return f.readAll();
}

// One reminder as the user typed it.
struct Saisie
{
    int jour = 0;
    int mois = 0;
    QString texte;

    QString jourTexte() const { return QStringLiteral("%1").arg(jour, 2, 10, QChar(u'0')); }
    QString moisTexte() const { return QStringLiteral("%1").arg(mois, 2, 10, QChar(u'0')); }
    bool operator<(const Saisie& o) const
    {
        return std::tie(mois, jour, texte) < std::tie(o.mois, o.jour, o.texte);
    }
    bool operator==(const Saisie& o) const = default;
};

// Pieces of text with what makes lines hard to cut or sort: accents, case
// that differs only in case, " - " inside, an ampersand, blanks in front,
// characters outside Windows-1252 and outside the BMP.
const QStringList kMorceaux{
    u"Noël"_qs, u"fête"_qs,  u"FÊTE"_qs,  u"Léa"_qs,         u"anniversaire de"_qs,
    u" - "_qs,  u"A & B"_qs, u"  "_qs,    u"rendez-vous"_qs, u"€"_qs,
    u"日本"_qs, u"🎂"_qs,     u"Ωmega"_qs, u"zoé"_qs,         u"Zoe"_qs,
    u"0"_qs,    u"12/25"_qs, u"ß"_qs,
};

class Pilote
{
public:
    Pilote(const QString& dossier, quint32 graine) : alea_(graine)
    {
        chemins_.dossierDonnees = dossier.endsWith(u'/') ? dossier : dossier + u'/';
        magasin_.inscritNombreRappels = [](int) {};
    }

    void demarre()
    {
        // As the program starts: the files made when missing, then counted,
        // sorted and listed.
        FichiersDonnees::IsFichierNVD(ecritures_, chemins_, dialogues_, messages_);
        MagasinRappels& m = magasin_;
        m.nbRappels = m.compteRappels();
        if (m.nbRappels > 0) {
            m.trieFichierRappels();
            m.chargeListesRappels();
        }
        verifieSansMessage();
        const QByteArray octets = contenu(chemins_.fichierRappels());
        for (const QString& cle : m.lisABC.items())
            modele_.append(saisieDeCle(cle));
        verifieFichier(octets);
        dit("S " + empreinte(octets));
    }

    void opere()
    {
        const int n = int(magasin_.lisABC.size());
        // Kept between a few and a few hundred reminders.
        const int tirage = int(alea_.bounded(100));
        const int seuilAjout = n < 5 ? 90 : (n > 300 ? 20 : 45);
        if (n == 0 || tirage < seuilAjout)
            ajoute();
        else if (tirage < seuilAjout + 30)
            remplace(int(alea_.bounded(n)));
        else if (tirage < 96)
            supprime(int(alea_.bounded(n)), alea_.bounded(2) == 0);
        else
            changePlusieurs();
    }

private:
    Saisie saisieAuHasard()
    {
        Saisie s;
        s.mois = int(alea_.bounded(12)) + 1;
        s.jour = int(alea_.bounded(QDate(2000, s.mois, 1).daysInMonth())) + 1;
        const int morceaux = int(alea_.bounded(5));
        for (int i = 0; i < morceaux; ++i)
            s.texte += kMorceaux.at(alea_.bounded(int(kMorceaux.size())));
        return s;
    }

    Saisie saisieDeCle(QStringView cle) const
    {
        return {cle.mid(3, 2).toInt(), cle.mid(0, 2).toInt(), cle.mid(8).toString()};
    }

    // The content a change will give the file: the same change made on a
    // copy of the sorted list, its text built, the list put back.
    template <typename Changement> QByteArray annonce(Changement&& changement, bool videSiAucun)
    {
        MagasinRappels& m = magasin_;
        const QStringList avant = m.lisABC.items();
        changement();
        const QString texte = m.construitTexteRappels();
        const bool vide = videSiAucun && m.lisABC.isEmpty();
        const QByteArray attendu = vide ? QByteArray() : (texte.toUtf8() + kFinLigne);
        m.lisABC.restaure(avant);
        dit("I " + empreinte(attendu));
        return attendu;
    }

    void confirme(bool reussi, const QByteArray& attendu)
    {
        if (!reussi)
            echoue(QStringLiteral("a save failed"));
        verifieSansMessage();
        const QByteArray octets = contenu(chemins_.fichierRappels());
        if (octets != attendu)
            echoue(QStringLiteral("the file is not what the save announced"));
        verifieFichier(octets);
        dit("D " + empreinte(octets));
    }

    void ajoute()
    {
        const Saisie s = saisieAuHasard();
        const QByteArray attendu =
            annonce([&] { magasin_.ajouteCleTri(s.moisTexte(), s.jourTexte(), s.texte); }, false);
        modele_.append(s);
        confirme(magasin_.ajouteRappel(s.jourTexte(), s.moisTexte(), s.texte), attendu);
    }

    void remplace(int position)
    {
        const Saisie s = saisieAuHasard();
        retireDuModele(magasin_.lisABC.at(position));
        const QByteArray attendu = annonce(
            [&] {
                magasin_.lisABC.retire(position);
                magasin_.ajouteCleTri(s.moisTexte(), s.jourTexte(), s.texte);
            },
            false);
        modele_.append(s);
        confirme(magasin_.remplaceRappel(position, s.jourTexte(), s.moisTexte(), s.texte), attendu);
    }

    // From the management list, or the framed reminder of the main window
    // (which empties the file when it was the last).
    void supprime(int position, bool duCadre)
    {
        retireDuModele(magasin_.lisABC.at(position));
        const QByteArray attendu = annonce([&] { magasin_.lisABC.retire(position); }, duCadre);
        confirme(duCadre ? magasin_.effaceRappelAffiche(position + 1)
                         : magasin_.supprimeRappel(position),
                 attendu);
    }

    // The quarter view's way: some keys out, some in, one save.
    void changePlusieurs()
    {
        MagasinRappels& m = magasin_;
        QStringList aRetirer;
        const int n = int(m.lisABC.size());
        for (int i = int(alea_.bounded(4)); i > 0 && n > 0; --i)
            aRetirer.append(m.lisABC.at(alea_.bounded(n)));
        aRetirer.removeDuplicates();
        QStringList aAjouter;
        QList<Saisie> ajoutees;
        for (int i = int(alea_.bounded(4)); i > 0; --i) {
            const Saisie s = saisieAuHasard();
            ajoutees.append(s);
            aAjouter.append(MagasinRappels::cleTri(s.moisTexte(), s.jourTexte(), s.texte, u"/"));
        }
        for (const QString& cle : aRetirer)
            retireDuModele(cle);
        const QByteArray attendu = annonce(
            [&] {
                for (const QString& cle : aRetirer)
                    m.lisABC.retire(m.indexCle(cle));
                for (const QString& cle : aAjouter)
                    m.lisABC.ajoute(cle);
            },
            false);
        modele_.append(ajoutees);
        confirme(m.changeCles(aRetirer, aAjouter), attendu);
    }

    void retireDuModele(QStringView cle)
    {
        const qsizetype i = modele_.indexOf(saisieDeCle(cle));
        if (i < 0)
            echoue(QStringLiteral("a reminder the store lists is not one the driver made"));
        modele_.removeAt(i);
    }

    // The file holds exactly the reminders made so far, one a line, by
    // month then day; and the store's lists say the same.
    void verifieFichier(const QByteArray& octets)
    {
        const QStringList lignes = FichierTexte::decoupeLignes(FichierTexte::decode(octets));
        QList<Saisie> lues;
        for (const QString& ligne : lignes) {
            if (ligne.isEmpty() && lignes.size() == 1)
                break;
            if (ligne.size() < 8 || ligne.at(2) != u'/' || ligne.mid(5, 3) != u" - ")
                echoue(QStringLiteral("malformed line: ") + ligne);
            lues.append({ligne.left(2).toInt(), ligne.mid(3, 2).toInt(), ligne.mid(8)});
        }
        for (qsizetype i = 1; i < lues.size(); ++i) {
            const Saisie& a = lues.at(i - 1);
            const Saisie& b = lues.at(i);
            if (std::tie(a.mois, a.jour) > std::tie(b.mois, b.jour))
                echoue(QStringLiteral("out of order: ") + lignes.at(i));
        }
        QList<Saisie> attendues = modele_;
        std::sort(lues.begin(), lues.end());
        std::sort(attendues.begin(), attendues.end());
        if (lues != attendues)
            echoue(QStringLiteral("the file does not hold the reminders made"));
        if (magasin_.nbRappels != modele_.size() || magasin_.lisRappel().size() != modele_.size())
            echoue(QStringLiteral("the store's count or list disagrees with the file"));
    }

    void verifieSansMessage()
    {
        if (!dialogues_.boites.isEmpty())
            echoue(QStringLiteral("message shown: ") + dialogues_.boites.first().texte);
    }

    QRandomGenerator alea_;
    Chemins chemins_;
    ReglagesRegionaux reglages_;
    DialoguesTest dialogues_;
    HorlogeTest horloge_{QDateTime(QDate(2015, 3, 10), QTime(9, 30))};
    Messages messages_;
    FichierTexte::Ecritures ecritures_;
    MagasinRappels magasin_{chemins_,   reglages_, QLocale(QLocale::French, QLocale::France),
                            dialogues_, messages_, horloge_,
                            ecritures_};
    // The reminders made so far, in no order.
    QList<Saisie> modele_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication appli(argc, argv);
    const QStringList args = appli.arguments();
    if (args.size() != 4) {
        std::fputs("usage: pilote_rappels <data folder> <seed> <operations>\n", stderr);
        return 1;
    }
    Pilote pilote(args.at(1), args.at(2).toUInt());
    pilote.demarre();
    const qint64 operations = args.at(3).toLongLong();
    for (qint64 i = 0; i < operations; ++i)
        pilote.opere();
    dit("F");
    return 0;
}
