// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/OutilsFichiers.h"
#include "core/Rappel.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/HorlogeTest.h"
#include "store/MagasinRappels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QByteArray kFinLigne = "\r\n";

QByteArray fixture(const QString& nom)
{
    QFile f(QStringLiteral(NUVALDO_FIXTURES_DIR "/store/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nom));
    return f.readAll();
}

// A data folder of its own, a French user, the clock on 10 March 2015.
struct Banc
{
    explicit Banc(const QString& sepDate = QStringLiteral("/"), bool jourAvantMois = true)
    {
        chemins.dossierDonnees = dossier.path() + u'/';
        reglages.sepDate = sepDate;
        reglages.jourAvantMois = jourAvantMois;
        magasin.inscritNombreRappels = [this](int n) { nombreInscrit = n; };
    }

    QString fichier() const { return chemins.fichierRappels(); }

    void place(const QByteArray& octets) const
    {
        QFile f(fichier());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }

    QByteArray contenu() const
    {
        QFile f(fichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    QStringList copies() const
    {
        return QDir(dossier.path()).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
    }

    // What start-up runs on the reminders.
    int demarre()
    {
        magasin.nbRappels = magasin.compteRappels();
        if (magasin.nbRappels > 0) {
            magasin.trieFichierRappels();
            magasin.chargeListesRappels();
        }
        return magasin.nbRappels;
    }

    // The file as the user reads it, line for line.
    QStringList lignes() const
    {
        return FichierTexte::decoupeLignes(FichierTexte::decode(contenu()));
    }

    QTemporaryDir dossier;
    Chemins chemins;
    ReglagesRegionaux reglages;
    DialoguesTest dialogues;
    HorlogeTest horloge{QDateTime(QDate(2015, 3, 10), QTime(9, 30, 5))};
    Messages messages;
    FichierTexte::Ecritures ecritures;
    MagasinRappels magasin{chemins,   reglages, QLocale(QLocale::French, QLocale::France),
                           dialogues, messages, horloge,
                           ecritures};
    int nombreInscrit = -1;
};

// The day-first line of a key "mm/dd - text".
QString ligneJourMois(const QString& cle)
{
    return cle.mid(3, 2) + u'/' + cle.left(2) + cle.mid(5);
}

// Line i of the file, item i of lisABC and item i of the management list
// are the same reminder.
void verifieCoherence(const Banc& b)
{
    const QStringList lignes = b.lignes();
    const QStringList& cles = b.magasin.lisABC.items();
    QCOMPARE(b.magasin.nbRappels, cles.size());
    QCOMPARE(b.magasin.lisRappel(), lignes);
    QCOMPARE(lignes.size(), cles.size());
    for (qsizetype i = 0; i < cles.size(); ++i)
        QCOMPARE(lignes.at(i), ligneJourMois(cles.at(i)));
}

} // namespace

class TestMagasinRappels : public QObject
{
    Q_OBJECT

private slots:
    void reparationAuDemarrage_data();
    void reparationAuDemarrage();
    void trieReecritSiBesoin_data();
    void trieReecritSiBesoin();
    void moisAvantJour();
    void ordreDeTri_data();
    void ordreDeTri();
    void fichierWindows1252();
    void recodageGardeUneCopie_data();
    void recodageGardeUneCopie();
    void regle29Fevrier();
    void ligneHorsDuMoisGardeLesPositions();
    void dateImpossibleGardee_data();
    void dateImpossibleGardee();
    void changements();
    void changeCles();
    void effacerLeDernier();
    void effacerTout();
    void esperluetteGardee();
    void litRappels();
    void rappelsDuDemarrage_data();
    void rappelsDuDemarrage();
    void textesPartages();
    void nomDeFichierEnMinuscules();
    void fichierIllisibleAuDemarrage();
    void fichierSpecialRefuse_data();
    void fichierSpecialRefuse();
    void fichierAbimeApresDemarrage();
    void ecritureImpossibleRendLaListe();
    void echecDEcritureGardeLeFichier_data();
    void echecDEcritureGardeLeFichier();
    void disquePleinGardeLeFichier_data();
    void disquePleinGardeLeFichier();
    void lectureSeuleRefuseLesChangements_data();
    void lectureSeuleRefuseLesChangements();
    void lectureSeuleAuDemarrage();
};

void TestMagasinRappels::reparationAuDemarrage_data()
{
    QTest::addColumn<QString>("nomFixture");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<bool>("copie");

    QTest::newRow("fichier vide inchangé") << "vide.nvd" << 0 << QByteArray() << false;
    QTest::newRow("une ligne vide gardée") << "ligne_vide.nvd" << 0 << kFinLigne << false;
    QTest::newRow("première ligne vide ôtée")
        << "premiere_ligne_vide.nvd" << 2
        << QByteArray("25/12 - Noël\r\n14/07 - Fête nationale\r\n") << true;
    // Any one character but a digit parts day and month; 5/3 has a digit there.
    QTest::newRow("séparateur point sur un système à barre")
        << "separateur_point.nvd" << 4
        << QByteArray("25/12 - Noël\r\n01/01 - Jour de l'an\r\n14/07 - Fête nationale\r\n"
                      "03/04 - séparé par une lettre\r\n")
        << true;
    // Written where the short date has a blank (C or POSIX locale).
    QTest::newRow("séparateur blanc")
        << "separateur_blanc.nvd" << 3
        << QByteArray("25/12 - Noël\r\n14/07 - Fête nationale\r\n01/01 - Jour de l'an\r\n") << true;
    QTest::newRow("nombres d'un chiffre perdus")
        << "un_chiffre.nvd" << 1 << QByteArray("05/03 - anniversaire de Paul\r\n") << true;
    QTest::newRow("fins de ligne LF lues")
        << "lf" << 2 << QByteArray("25/12 - Noël\n14/07 - Fête\n") << false;
    QTest::newRow("fichier juste, rien à réparer")
        << "trie.nvd" << 4 << fixture("trie.nvd") << false;
}

void TestMagasinRappels::reparationAuDemarrage()
{
    QFETCH(QString, nomFixture);
    QFETCH(int, nombre);
    QFETCH(QByteArray, attendu);
    QFETCH(bool, copie);

    Banc b;
    const QByteArray avant = nomFixture == u"lf" ? attendu : fixture(nomFixture);
    b.place(avant);
    QCOMPARE(b.magasin.compteRappels(), nombre);
    QCOMPARE(b.nombreInscrit, nombre);
    QCOMPARE(b.contenu(), attendu);
    QVERIFY(b.dialogues.boites.isEmpty());
    QVERIFY(!b.magasin.fichierIllisible());

    // The file as it was, kept under a dated name before the repair.
    if (copie) {
        QCOMPARE(b.copies(), QStringList{QStringLiteral("NUVALDO.NVD.20150310-093005.bak")});
        QFile f(b.dossier.filePath(b.copies().first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), avant);
        QCOMPARE(b.magasin.derniereCopie(), f.fileName());
    } else {
        QVERIFY(b.copies().isEmpty());
    }
}

void TestMagasinRappels::trieReecritSiBesoin_data()
{
    QTest::addColumn<bool>("jourAvantMois");
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");

    const QByteArray juste("14/07 - Fête\r\n25/12 - Noël\r\n");
    QTest::newRow("sorted, CRLF") << true << juste << juste;
    QTest::newRow("month first, sorted") << false << QByteArray("07/14 - Fête\r\n12/25 - Noël\r\n")
                                         << QByteArray("07/14 - Fête\r\n12/25 - Noël\r\n");
    QTest::newRow("LF") << true << QByteArray("14/07 - Fête\n25/12 - Noël\n") << juste;
    QTest::newRow("CR") << true << QByteArray("14/07 - Fête\r25/12 - Noël\r") << juste;
    QTest::newRow("no last line end")
        << true << QByteArray("14/07 - Fête\r\n25/12 - Noël") << juste;
    QTest::newRow("unsorted") << true << QByteArray("25/12 - Noël\r\n14/07 - Fête\r\n") << juste;
}

// The sort writes the file only when its bytes are not already those of the
// sorted list: a file already right keeps its date.
void TestMagasinRappels::trieReecritSiBesoin()
{
    QFETCH(bool, jourAvantMois);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    Banc b(QStringLiteral("/"), jourAvantMois);
    b.place(avant);
    const QDateTime autrefois(QDate(2001, 1, 1), QTime(12, 0));
    {
        QFile f(b.fichier());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(autrefois, QFileDevice::FileModificationTime));
    }
    QCOMPARE(b.demarre(), 2);
    QCOMPARE(b.contenu(), apres);
    QCOMPARE(QFileInfo(b.fichier()).lastModified() == autrefois, avant == apres);
}

void TestMagasinRappels::moisAvantJour()
{
    // A "." file on a month-first "/" system: order kept, separator fixed.
    Banc b(QStringLiteral("/"), false);
    b.place("12.25 - Noël\r\n07.14 - Fête nationale\r\n");
    QCOMPARE(b.demarre(), 2);
    QCOMPARE(b.contenu(), QByteArray("07/14 - Fête nationale\r\n12/25 - Noël\r\n"));
    QCOMPARE(b.magasin.lisABC.items(),
             (QStringList{u"07/14 - Fête nationale"_qs, u"12/25 - Noël"_qs}));
    QCOMPARE(b.magasin.lisRappel(), b.magasin.lisABC.items());

    // Day first: the line is 25/12, the key 12/25.
    Banc j;
    j.place("25/12 - Noël\r\n");
    QCOMPARE(j.demarre(), 1);
    QCOMPARE(j.magasin.lisABC.items(), QStringList{u"12/25 - Noël"_qs});
    QCOMPARE(j.magasin.lisRappel(), QStringList{u"25/12 - Noël"_qs});
}

void TestMagasinRappels::ordreDeTri_data()
{
    QTest::addColumn<bool>("jourAvantMois");
    QTest::newRow("jour avant mois") << true;
    QTest::newRow("mois avant jour") << false;
}

void TestMagasinRappels::ordreDeTri()
{
    QFETCH(bool, jourAvantMois);
    Banc b(QStringLiteral("/"), jourAvantMois);
    QByteArray octets = fixture(QStringLiteral("desordre.nvd"));
    if (!jourAvantMois) {
        // The same reminders written month first.
        QStringList lignes = FichierTexte::decoupeLignes(QString::fromUtf8(octets));
        for (QString& l : lignes)
            l = l.mid(3, 2) + u'/' + l.left(2) + l.mid(5);
        octets = (lignes.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8();
    }
    b.place(octets);
    QCOMPARE(b.demarre(), 9);
    // Month, then day, then text in French dictionary order whatever the case.
    const QStringList attendu{u"01/01 - b"_qs,       u"01/02 - a"_qs,    u"02/29 - bissextile"_qs,
                              u"07/14 - abricot"_qs, u"07/14 - Élan"_qs, u"07/14 - elle"_qs,
                              u"07/14 - zèbre"_qs,   u"07/14 - Zoé"_qs,  u"12/25 - Noël"_qs};
    QCOMPARE(b.magasin.lisABC.items(), attendu);
    QStringList lignes = attendu;
    if (jourAvantMois) {
        for (QString& l : lignes)
            l = ligneJourMois(l);
    }
    QCOMPARE(b.lignes(), lignes);
    QCOMPARE(b.magasin.lisRappel(), lignes);
    QVERIFY(b.copies().isEmpty());
}

void TestMagasinRappels::fichierWindows1252()
{
    Banc b;
    b.place(fixture(QStringLiteral("windows1252.nvd")));
    QCOMPARE(b.demarre(), 3);
    QCOMPARE(b.magasin.lisABC.items(),
             (QStringList{u"05/01 - Muguet déjà en fleur"_qs, u"07/14 - Fête nationale"_qs,
                          u"12/25 - Noël"_qs}));
    QCOMPARE(b.magasin.lisRappel().at(2), u"25/12 - Noël"_qs);
    // The next save writes it in UTF-8, every accent kept.
    QVERIFY(b.magasin.ajouteRappel(u"01"_qs, u"01"_qs, u"Nouvel an"_qs));
    QCOMPARE(b.contenu(), QByteArray("01/01 - Nouvel an\r\n01/05 - Muguet déjà en fleur\r\n"
                                     "14/07 - Fête nationale\r\n25/12 - Noël\r\n"));
}

void TestMagasinRappels::recodageGardeUneCopie_data()
{
    QTest::addColumn<QString>("nomFixture");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<bool>("copie");
    QTest::newRow("lignes UTF-8 et Windows-1252 mêlées")
        << "melange.nvd"
        << QByteArray("01/05 - Muguet déjà en fleur\r\n14/07 - Fête nationale\r\n"
                      "25/12 - Noël chez Zoé\r\n")
        << true;
    QTest::newRow("tout en Windows-1252")
        << "windows1252.nvd"
        << QByteArray("01/05 - Muguet déjà en fleur\r\n14/07 - Fête nationale\r\n"
                      "25/12 - Noël\r\n")
        << true;
    QTest::newRow("UTF-8 déjà trié") << "trie.nvd" << fixture("trie.nvd") << false;
}

// Start-up rewrites the file in UTF-8, every accent right; when that changes
// the bytes of a line, the file as it was is kept first.
void TestMagasinRappels::recodageGardeUneCopie()
{
    QFETCH(QString, nomFixture);
    QFETCH(QByteArray, attendu);
    QFETCH(bool, copie);
    Banc b;
    const QByteArray avant = fixture(nomFixture);
    b.place(avant);
    QCOMPARE(b.demarre(), 3 + int(nomFixture == u"trie.nvd"));
    QCOMPARE(b.contenu(), attendu);
    QVERIFY(b.dialogues.boites.isEmpty());
    if (!copie) {
        QVERIFY(b.copies().isEmpty());
        return;
    }
    QCOMPARE(b.copies(), QStringList{u"NUVALDO.NVD.20150310-093005.bak"_qs});
    QFile f(b.dossier.filePath(b.copies().first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
}

void TestMagasinRappels::regle29Fevrier()
{
    const Rappel r{29, 2, u"Léa"_qs};
    QCOMPARE(dateDuRappel(r, 2015), QDate(2015, 3, 1));
    QCOMPARE(dateDuRappel(r, 2016), QDate(2016, 2, 29));

    // Stored as 29 February, never moved to 1 March by the store.
    Banc b;
    b.place(fixture(QStringLiteral("trie.nvd")));
    QCOMPARE(b.demarre(), 4);
    QCOMPARE(b.magasin.lisABC.at(1), u"02/29 - Léa"_qs);
    QCOMPARE(b.lignes().at(1), u"29/02 - Léa"_qs);
    QVERIFY(b.magasin.ajouteRappel(u"29"_qs, u"02"_qs, u"Hugo"_qs));
    QCOMPARE(b.lignes().mid(1, 2), (QStringList{u"29/02 - Hugo"_qs, u"29/02 - Léa"_qs}));
    QCOMPARE(b.magasin.indexDernierTexte, 1);
}

void TestMagasinRappels::ligneHorsDuMoisGardeLesPositions()
{
    // 45/01 counts (both numbers are numbers) and means 14 February: the
    // store keeps it where every list puts it, so deleting the entry the
    // user selected deletes that reminder and no other.
    Banc b;
    const QByteArray avant = fixture(QStringLiteral("jour_hors_mois.nvd"));
    b.place(avant);
    QCOMPARE(b.demarre(), 2);
    verifieCoherence(b);
    QCOMPARE(b.magasin.lisRappel(), (QStringList{u"10/02 - y"_qs, u"14/02 - x hors du mois"_qs}));
    QCOMPARE(b.copies().size(), 1);
    QVERIFY(
        b.magasin.supprimeRappel(int(b.magasin.lisRappel().indexOf(u"14/02 - x hors du mois"_qs))));
    QCOMPARE(b.lignes(), QStringList{u"10/02 - y"_qs});
}

void TestMagasinRappels::dateImpossibleGardee_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    const QByteArray trie("30/02 - Trente\r\n31/04 - Fin avril\r\n01/05 - Muguet\r\n");
    QTest::newRow("trié: rien à réécrire") << trie << trie;
    QTest::newRow("en désordre: trié, dates gardées")
        << QByteArray("01/05 - Muguet\r\n31/04 - Fin avril\r\n30/02 - Trente\r\n") << trie;
    QTest::newRow("réparé: séparateur changé, dates gardées")
        << QByteArray("30.02 - Trente\r\n31/04 - Fin avril\r\n01.05 - Muguet\r\n") << trie;
}

// A date that does not exist, written by an earlier version or by hand,
// stays in the file as it is: no start moves it to the day it rolls to.
void TestMagasinRappels::dateImpossibleGardee()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    Banc b;
    b.place(avant);
    QCOMPARE(b.demarre(), 3);
    QCOMPARE(b.contenu(), apres);
    QCOMPARE(b.magasin.lisABC.items(),
             (QStringList{u"02/30 - Trente"_qs, u"04/31 - Fin avril"_qs, u"05/01 - Muguet"_qs}));
    verifieCoherence(b);
    // A second start, and a change of another reminder, keep it too.
    QCOMPARE(b.demarre(), 3);
    QVERIFY(b.magasin.ajouteRappel(u"14"_qs, u"07"_qs, u"Bal"_qs));
    QCOMPARE(b.contenu(), apres + "14/07 - Bal\r\n");
    verifieCoherence(b);
    // Dated where it rolls to, or read as written.
    const QList<Rappel> dates = b.magasin.litRappels();
    QCOMPARE(dates[1].jour, 1);
    QCOMPARE(dates[1].mois, 5);
    const QList<Rappel> gardees = b.magasin.litRappels(MagasinRappels::Dates::Gardees);
    QCOMPARE(gardees[0].jour, 30);
    QCOMPARE(gardees[0].mois, 2);
    QCOMPARE(gardees[1].jour, 31);
    QCOMPARE(gardees[1].mois, 4);
    QCOMPARE(gardees[1].texte, u"Fin avril"_qs);
}

void TestMagasinRappels::changements()
{
    Banc b;
    b.place(fixture(QStringLiteral("trie.nvd")));
    QCOMPARE(b.demarre(), 4);
    verifieCoherence(b);

    // Add: in its place, with its index.
    QVERIFY(b.magasin.ajouteRappel(u"03"_qs, u"01"_qs, u"Épiphanie"_qs));
    verifieCoherence(b);
    QCOMPARE(b.magasin.nbRappels, 5);
    QCOMPARE(b.lignes().at(1), u"03/01 - Épiphanie"_qs);
    QCOMPARE(b.magasin.indexDernierTexte, 1);

    // Replace: moved from 3 January to 25 December, after "Noël"?
    // "Épiphanie" sorts before "Noël" on the same day.
    QVERIFY(b.magasin.remplaceRappel(1, u"25"_qs, u"12"_qs, u"Épiphanie"_qs));
    verifieCoherence(b);
    QCOMPARE(b.magasin.nbRappels, 5);
    QCOMPARE(b.lignes().mid(3), (QStringList{u"25/12 - Épiphanie"_qs, u"25/12 - Noël"_qs}));
    QCOMPARE(b.magasin.indexDernierTexte, 3);

    // Delete by position.
    QVERIFY(b.magasin.supprimeRappel(0));
    verifieCoherence(b);
    QCOMPARE(b.magasin.nbRappels, 4);
    QCOMPARE(b.lignes().first(), u"29/02 - Léa"_qs);

    // Out of range: nothing happens.
    const QByteArray avant = b.contenu();
    QVERIFY(!b.magasin.supprimeRappel(4));
    QVERIFY(!b.magasin.remplaceRappel(-1, u"01"_qs, u"01"_qs, u"x"_qs));
    QCOMPARE(b.contenu(), avant);

    // A reload from the file gives the same lists.
    const QStringList cles = b.magasin.lisABC.items();
    QVERIFY(b.magasin.chargeListesRappels());
    QCOMPARE(b.magasin.lisABC.items(), cles);
    verifieCoherence(b);
    QVERIFY(b.dialogues.boites.isEmpty());
    QVERIFY(b.copies().isEmpty());
}

void TestMagasinRappels::changeCles()
{
    Banc b;
    b.place("14/07 - a\r\n14/07 - b\r\n14/07 - b\r\n14/07 - c\r\n");
    QCOMPARE(b.demarre(), 4);

    // Two equal reminders: one removal removes one of them.
    QVERIFY(b.magasin.changeCles({u"07/14 - b"_qs}, {}));
    QCOMPARE(b.lignes(), (QStringList{u"14/07 - a"_qs, u"14/07 - b"_qs, u"14/07 - c"_qs}));

    // Moving two of them to 2 August; a key not found removes nothing.
    QVERIFY(b.magasin.changeCles({u"07/14 - a"_qs, u"07/14 - c"_qs, u"07/14 - absent"_qs},
                                 {u"08/02 - a"_qs, u"08/02 - c"_qs}));
    verifieCoherence(b);
    QCOMPARE(b.lignes(), (QStringList{u"14/07 - b"_qs, u"02/08 - a"_qs, u"02/08 - c"_qs}));

    // Comparison is exact: another case is another key.
    QVERIFY(b.magasin.changeCles({u"07/14 - B"_qs}, {}));
    QCOMPARE(b.magasin.nbRappels, 3);
}

void TestMagasinRappels::effacerLeDernier()
{
    // From the management list: the file stays, empty.
    Banc b;
    b.place("14/07 - seul\r\n");
    QCOMPARE(b.demarre(), 1);
    QVERIFY(b.magasin.supprimeRappel(0));
    QCOMPARE(b.magasin.nbRappels, 0);
    QVERIFY(b.magasin.lisRappel().isEmpty());
    QVERIFY(QFile::exists(b.fichier()));
    QCOMPARE(b.magasin.compteRappels(), 0);

    // From the main window's frame.
    Banc c;
    c.place("14/07 - seul\r\n25/12 - Noël\r\n");
    QCOMPARE(c.demarre(), 2);
    QVERIFY(c.magasin.effaceRappelAffiche(2));
    QCOMPARE(c.contenu(), QByteArray("14/07 - seul\r\n"));
    QVERIFY(c.magasin.effaceRappelAffiche(1));
    QCOMPARE(c.contenu(), QByteArray());
    QCOMPARE(c.magasin.nbRappels, 0);
    QVERIFY(!c.magasin.effaceRappelAffiche(1));
}

void TestMagasinRappels::effacerTout()
{
    Banc b;
    b.place(fixture(QStringLiteral("trie.nvd")));
    QCOMPARE(b.demarre(), 4);
    QVERIFY(b.magasin.effaceTousLesRappels());
    QVERIFY(!QFile::exists(b.fichier()));
    QCOMPARE(b.magasin.nbRappels, 0);
    QVERIFY(b.magasin.lisABC.isEmpty());
    QVERIFY(b.magasin.lisRappel().isEmpty());
    // Already gone: nothing to report.
    QVERIFY(b.magasin.effaceTousLesRappels());
    QVERIFY(b.dialogues.boites.isEmpty());

    // The next add makes the file again.
    QVERIFY(b.magasin.ajouteRappel(u"01"_qs, u"01"_qs, u"neuf"_qs));
    QCOMPARE(b.contenu(), QByteArray("01/01 - neuf\r\n"));
}

void TestMagasinRappels::esperluetteGardee()
{
    Banc b;
    b.place("");
    QCOMPARE(b.demarre(), 0);
    QVERIFY(b.magasin.ajouteRappel(u"14"_qs, u"07"_qs, u"A & B"_qs));
    QCOMPARE(b.contenu(), QByteArray("14/07 - A & B\r\n"));
    QCOMPARE(b.magasin.lisRappel(), QStringList{u"14/07 - A & B"_qs});
}

void TestMagasinRappels::litRappels()
{
    Banc b(QStringLiteral("/"), false);
    b.place("04/31 - fin avril\r\n02/29 - Léa\r\nab/cd - abîmé\r\n12/25 - Noël\r\n");
    const QList<Rappel> rappels = b.magasin.litRappels();
    QCOMPARE(rappels.size(), 4);
    QCOMPARE(rappels[0].jour, 1);
    QCOMPARE(rappels[0].mois, 5);
    QCOMPARE(rappels[1].jour, 29);
    QCOMPARE(rappels[1].mois, 2);
    QCOMPARE(rappels[2].jour, 0);
    QCOMPARE(rappels[3].texte, u"Noël"_qs);
    QCOMPARE(rappels[3].jour, 25);
}

namespace {
QStringList enTexte(const QList<Rappel>& rappels)
{
    QStringList textes;
    for (const Rappel& r : rappels)
        textes << QStringLiteral("%1.%2 %3").arg(r.jour).arg(r.mois).arg(r.texte);
    return textes;
}
} // namespace

void TestMagasinRappels::rappelsDuDemarrage_data()
{
    QTest::addColumn<bool>("jourAvantMois");
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("attendus");
    const QStringList tries{u"29.2 Léa"_qs, u"1.5 fin avril"_qs, u"1.5 Muguet"_qs,
                            u"25.12 Noël"_qs};
    QTest::newRow("day first, sorted")
        << true
        << QByteArray("29/02 - Léa\r\n31/04 - fin avril\r\n01/05 - Muguet\r\n25/12 - Noël\r\n")
        << tries;
    QTest::newRow("day first, unsorted")
        << true
        << QByteArray("25/12 - Noël\r\n01/05 - Muguet\r\n31/04 - fin avril\r\n29/02 - Léa\r\n")
        << tries;
    QTest::newRow("month first, unsorted")
        << false
        << QByteArray("12/25 - Noël\r\n04/31 - fin avril\r\n05/01 - Muguet\r\n02/29 - Léa\r\n")
        << tries;
}

// During the one reading of a start, the reminders come from the sorted
// keys: the same dates, made valid, and order as the file then read gives.
void TestMagasinRappels::rappelsDuDemarrage()
{
    QFETCH(bool, jourAvantMois);
    QFETCH(QByteArray, fichier);
    QFETCH(QStringList, attendus);
    Banc b(QStringLiteral("/"), jourAvantMois);
    b.place(fichier);
    b.magasin.debutLectureUnique();
    QCOMPARE(b.demarre(), 4);
    QCOMPARE(enTexte(b.magasin.litRappels()), attendus);
    // As written, 31 April stays so.
    QCOMPARE(b.magasin.litRappels(MagasinRappels::Dates::Gardees).at(1).jour, 31);
    b.magasin.finLectureUnique();
    QCOMPARE(enTexte(b.magasin.litRappels()), attendus);
    // A change during the reading is read back.
    b.magasin.debutLectureUnique();
    QCOMPARE(b.demarre(), 4);
    QVERIFY(b.magasin.supprimeRappel(0));
    QCOMPARE(enTexte(b.magasin.litRappels()), attendus.mid(1));
}

// The keys of a load and the start's reminders share one buffer: each text
// still ends in a NUL, as any QString's does, and changing one changes no
// other.
void TestMagasinRappels::textesPartages()
{
    Banc b;
    b.place("25/12 - Noël\r\n01/05 - Muguet\r\n14/07 - Fête\r\n");
    b.magasin.debutLectureUnique();
    QCOMPARE(b.demarre(), 3);
    QList<Rappel> rappels = b.magasin.litRappels();
    for (const QString& cle : b.magasin.lisABC.items())
        QCOMPARE(cle.utf16()[cle.size()], u'\0');
    for (const Rappel& r : std::as_const(rappels))
        QCOMPARE(r.texte.utf16()[r.texte.size()], u'\0');

    rappels[0].texte.append(u"!");
    rappels[1].texte[0] = u'f';
    const QStringList lignes{u"01/05 - Muguet"_qs, u"14/07 - Fête"_qs, u"25/12 - Noël"_qs};
    QCOMPARE(b.magasin.lisRappel(), lignes);
    QVERIFY(b.magasin.remplaceRappel(0, u"02"_qs, u"05"_qs, u"Lilas"_qs));
    QVERIFY(b.magasin.supprimeRappel(2));
    QCOMPARE(enTexte(rappels), (QStringList{u"1.5 Muguet!"_qs, u"14.7 fête"_qs, u"25.12 Noël"_qs}));
    QCOMPARE(b.magasin.lisRappel(), (QStringList{u"02/05 - Lilas"_qs, u"14/07 - Fête"_qs}));
    b.magasin.finLectureUnique();
    QCOMPARE(b.contenu(), QByteArray("02/05 - Lilas\r\n14/07 - Fête\r\n"));
}

void TestMagasinRappels::nomDeFichierEnMinuscules()
{
    // A file copied from Windows may have its name in another case.
    Banc b;
    QFile f(b.dossier.filePath(u"nuvaldo.nvd"_qs));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("25/12 - Noël\r\n14/07 - Fête\r\n");
    f.close();
    QCOMPARE(b.demarre(), 2);
    QVERIFY(b.magasin.ajouteRappel(u"01"_qs, u"01"_qs, u"an"_qs));
    QCOMPARE(QDir(b.dossier.path()).entryList(QDir::Files), QStringList{u"nuvaldo.nvd"_qs});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("01/01 - an\r\n14/07 - Fête\r\n25/12 - Noël\r\n"));
}

void TestMagasinRappels::fichierIllisibleAuDemarrage()
{
    // A folder in place of the file: it cannot be read (as a file without
    // read permission cannot, whoever runs the test).
    Banc b;
    QVERIFY(QDir().mkpath(b.fichier()));
    QFile temoin(b.fichier() + u"/temoin"_qs);
    QVERIFY(temoin.open(QIODevice::WriteOnly));
    temoin.write("gardé");
    temoin.close();

    QCOMPARE(b.magasin.compteRappels(), 0);
    QVERIFY(b.magasin.fichierIllisible());
    QCOMPARE(b.dialogues.boites.size(), 1);
    QVERIFY(b.dialogues.boites.first().titre.startsWith(u"Erreur n°"_qs));
    // Where the copy will go, in the user's language.
    QVERIFY(b.dialogues.boites.first().texte.endsWith(
        u"Avant qu'il soit remplacé, une copie datée en sera gardée dans le dossier :\n"_qs +
        b.dossier.path()));
    QCOMPARE(b.nombreInscrit, -1);
    // Said once: reading again adds no box.
    QVERIFY(b.magasin.litRappels().isEmpty());
    QCOMPARE(b.dialogues.boites.size(), 1);

    // The first save sets what was there aside under a dated name, and says so.
    b.dialogues.boites.clear();
    QVERIFY(b.magasin.ajouteRappel(u"01"_qs, u"05"_qs, u"premier"_qs));
    const QString copie = b.dossier.filePath(u"NUVALDO.NVD.20150310-093005.bak"_qs);
    QCOMPARE(b.magasin.derniereCopie(), copie);
    QVERIFY(QFile::exists(copie + u"/temoin"_qs));
    QCOMPARE(b.dialogues.boites.size(), 1);
    QVERIFY(b.dialogues.boites.first().texte.contains(copie));
    QCOMPARE(b.dialogues.boites.first().titre, u"Information"_qs);
    QCOMPARE(b.contenu(), QByteArray("01/05 - premier\r\n"));
    QVERIFY(!b.magasin.fichierIllisible());

    // Once only.
    b.dialogues.boites.clear();
    QVERIFY(b.magasin.ajouteRappel(u"02"_qs, u"05"_qs, u"second"_qs));
    QVERIFY(b.dialogues.boites.isEmpty());
}

void TestMagasinRappels::fichierSpecialRefuse_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("motif");
    QTest::newRow("FIFO") << "fifo"
                          << "n'est pas un fichier ordinaire";
    QTest::newRow("lien vers /dev/zero") << "zero"
                                         << "n'est pas un fichier ordinaire";
    QTest::newRow("50 Mo") << "50Mo"
                           << "est bien plus grand qu'aucun fichier de Nuvaldo";
}

// Refused at once with a clear message, kept as it is, and set aside whole
// (never copied byte by byte) before the first save replaces it.
void TestMagasinRappels::fichierSpecialRefuse()
{
    QFETCH(QString, sorte);
    QFETCH(QString, motif);
    Banc b;
    const QByteArray nom = QFile::encodeName(b.fichier());
    constexpr qint64 kCinquanteMo = 50 * 1000 * 1000;
    if (sorte == u"fifo") {
        QCOMPARE(::mkfifo(nom.constData(), 0600), 0);
    } else if (sorte == u"zero") {
        QVERIFY(QFile::link(u"/dev/zero"_qs, b.fichier()));
    } else {
        QFile f(b.fichier());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(kCinquanteMo));
    }

    QCOMPARE(b.magasin.compteRappels(), 0);
    QCOMPARE(b.dialogues.boites.size(), 1);
    const auto boite = b.dialogues.boites.first();
    QCOMPARE(boite.titre, u"Erreur n°75"_qs);
    QVERIFY2(boite.texte.startsWith(u"Le fichier "_qs + b.fichier() + u' ' + motif),
             qPrintable(boite.texte));
    QVERIFY(b.magasin.litRappels().isEmpty());
    QCOMPARE(b.dialogues.boites.size(), 1);
    if (sorte == u"50Mo")
        QCOMPARE(QFileInfo(b.fichier()).size(), kCinquanteMo);

    b.dialogues.boites.clear();
    QVERIFY(b.magasin.ajouteRappel(u"01"_qs, u"05"_qs, u"premier"_qs));
    const QString copie = b.dossier.filePath(u"NUVALDO.NVD.20150310-093005.bak"_qs);
    QCOMPARE(b.magasin.derniereCopie(), copie);
    const QFileInfo mis(copie);
    QCOMPARE(mis.isSymLink(), sorte == u"zero");
    if (sorte == u"50Mo")
        QCOMPARE(mis.size(), kCinquanteMo);
    QCOMPARE(b.dialogues.boites.size(), 1);
    QVERIFY(b.dialogues.boites.first().texte.contains(copie));
    QCOMPARE(b.contenu(), QByteArray("01/05 - premier\r\n"));
}

void TestMagasinRappels::fichierAbimeApresDemarrage()
{
    // Another program spoils a line while this one runs: the lists leave
    // it out, and the next save keeps a copy of the file first.
    Banc b;
    b.place(fixture(QStringLiteral("trie.nvd")));
    QCOMPARE(b.demarre(), 4);
    const QByteArray abime = "01/01 - Jour de l'an\r\nxx/yy - abîmé\r\n25/12 - Noël\r\n";
    b.place(abime);
    QVERIFY(b.magasin.chargeListesRappels());
    QCOMPARE(b.magasin.lisABC.size(), 2);
    QVERIFY(b.magasin.fichierIllisible());

    b.horloge.avance(60);
    QVERIFY(b.magasin.ajouteRappel(u"14"_qs, u"07"_qs, u"Fête"_qs));
    QCOMPARE(b.copies(), QStringList{u"NUVALDO.NVD.20150310-093105.bak"_qs});
    QFile f(b.dossier.filePath(b.copies().first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), abime);
    QCOMPARE(b.dialogues.boites.size(), 1);
    QCOMPARE(b.lignes(),
             (QStringList{u"01/01 - Jour de l'an"_qs, u"14/07 - Fête"_qs, u"25/12 - Noël"_qs}));
}

void TestMagasinRappels::ecritureImpossibleRendLaListe()
{
    Banc b;
    b.place(fixture(QStringLiteral("trie.nvd")));
    QCOMPARE(b.demarre(), 4);
    const QStringList cles = b.magasin.lisABC.items();
    const QStringList liste = b.magasin.lisRappel();
    // The file cannot be replaced: its folder has gone (a folder put in
    // the file's place is set aside instead, see the fault tests).
    QVERIFY(QDir(b.dossier.path()).removeRecursively());

    QVERIFY(!b.magasin.ajouteRappel(u"03"_qs, u"01"_qs, u"Épiphanie"_qs));
    QCOMPARE(b.dialogues.boites.size(), 1);
    QVERIFY(b.dialogues.boites.first().titre.startsWith(u"Erreur n°"_qs));
    QCOMPARE(b.magasin.lisABC.items(), cles);
    QCOMPARE(b.magasin.lisRappel(), liste);
    QCOMPARE(b.magasin.nbRappels, 4);
    QVERIFY(!b.magasin.supprimeRappel(0));
    QCOMPARE(b.magasin.lisABC.items(), cles);
}

namespace {

// Each way the store writes the file: a change of the user's, or the
// start-up's sort of an unsorted file.
enum class Operation
{
    Ajout,
    Remplacement,
    Suppression,
    EffacementDuCadre,
    PlusieursChangements,
    EffacementDeTout,
    TriAuDemarrage,
};

// Runs `operation` on a started store (the sort on a fresh one) and
// returns whether it succeeded.
bool lance(Banc& b, Operation operation)
{
    MagasinRappels& m = b.magasin;
    switch (operation) {
    case Operation::Ajout:
        return m.ajouteRappel(u"03"_qs, u"01"_qs, u"Épiphanie"_qs);
    case Operation::Remplacement:
        return m.remplaceRappel(1, u"25"_qs, u"12"_qs, u"Épiphanie"_qs);
    case Operation::Suppression:
        return m.supprimeRappel(0);
    case Operation::EffacementDuCadre:
        return m.effaceRappelAffiche(1);
    case Operation::PlusieursChangements:
        return m.changeCles({m.lisABC.items().first()}, {u"01/03 - Épiphanie"_qs});
    case Operation::EffacementDeTout:
        return m.effaceTousLesRappels();
    case Operation::TriAuDemarrage:
        return b.demarre() == 9 && m.lisABC.size() == 9;
    }
    return false;
}

void lignesOperations(bool avecTri)
{
    QTest::addColumn<int>("operation");
    QTest::newRow("add") << int(Operation::Ajout);
    QTest::newRow("replace") << int(Operation::Remplacement);
    QTest::newRow("delete") << int(Operation::Suppression);
    QTest::newRow("delete the framed one") << int(Operation::EffacementDuCadre);
    QTest::newRow("several changes") << int(Operation::PlusieursChangements);
    if (avecTri)
        QTest::newRow("start-up sort") << int(Operation::TriAuDemarrage);
}

} // namespace

// A write that fails at its last step (a full disc) leaves the file, lisABC
// and the count as they were, and says so with "Erreur n°61".
void TestMagasinRappels::echecDEcritureGardeLeFichier_data()
{
    lignesOperations(true);
}

void TestMagasinRappels::echecDEcritureGardeLeFichier()
{
    QFETCH(int, operation);
    Banc b;
    const bool tri = Operation(operation) == Operation::TriAuDemarrage;
    const QByteArray avant = fixture(tri ? u"desordre.nvd"_qs : u"trie.nvd"_qs);
    b.place(avant);
    if (!tri)
        QCOMPARE(b.demarre(), 4);
    const QStringList cles = b.magasin.lisABC.items();
    QStringList ecrits;
    b.ecritures.panne = [&ecrits](const QString& chemin) {
        ecrits << chemin;
        return FichierTexte::Erreur{61, u"No space left on device"_qs};
    };

    const bool reussi = lance(b, Operation(operation));
    QCOMPARE(b.contenu(), avant);
    QCOMPARE(ecrits, QStringList{b.fichier()});
    QCOMPARE(b.dialogues.boites.size(), 1);
    QCOMPARE(b.dialogues.boites.first().titre, u"Erreur n°61"_qs);
    QCOMPARE(b.dialogues.boites.first().texte, u"No space left on device"_qs);
    if (!tri) {
        QVERIFY(!reussi);
        QCOMPARE(b.magasin.lisABC.items(), cles);
        QCOMPARE(b.magasin.nbRappels, 4);
    }
    QCOMPARE(QDir(b.dossier.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"NUVALDO.NVD"_qs});
}

// The same on a real full disc: the bytes fit in the write buffer and only
// the last flush fails.
void TestMagasinRappels::disquePleinGardeLeFichier_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("add") << int(Operation::Ajout);
    QTest::newRow("start-up sort") << int(Operation::TriAuDemarrage);
}

void TestMagasinRappels::disquePleinGardeLeFichier()
{
    QFETCH(int, operation);
    OutilsFichiers::PetitDisque disque;
    if (const QString pourquoi = disque.monte(); !pourquoi.isEmpty())
        QSKIP(qPrintable(pourquoi));
    Banc b;
    b.chemins.dossierDonnees = disque.chemin();
    const bool tri = Operation(operation) == Operation::TriAuDemarrage;
    const QByteArray avant = fixture(tri ? u"desordre.nvd"_qs : u"trie.nvd"_qs);
    b.place(avant);
    if (!tri)
        QCOMPARE(b.demarre(), 4);
    disque.remplit();

    lance(b, Operation(operation));
    QCOMPARE(b.contenu(), avant);
    QVERIFY(!b.dialogues.boites.isEmpty());
    QVERIFY(b.dialogues.boites.first().titre.startsWith(u"Erreur n°"_qs));
    // The next start still finds every reminder.
    Banc suivant;
    suivant.chemins.dossierDonnees = disque.chemin();
    QCOMPARE(suivant.magasin.compteRappels(), tri ? 9 : 4);
}

// A read-only run says a change cannot be saved and changes nothing.
void TestMagasinRappels::lectureSeuleRefuseLesChangements_data()
{
    lignesOperations(false);
    QTest::newRow("delete all") << int(Operation::EffacementDeTout);
}

void TestMagasinRappels::lectureSeuleRefuseLesChangements()
{
    QFETCH(int, operation);
    Banc b;
    const QByteArray avant = fixture(u"trie.nvd"_qs);
    b.place(avant);
    QCOMPARE(b.demarre(), 4);
    const QStringList cles = b.magasin.lisABC.items();
    b.ecritures.passeEnLectureSeule();

    QVERIFY(!lance(b, Operation(operation)));
    QCOMPARE(b.contenu(), avant);
    QCOMPARE(b.magasin.lisABC.items(), cles);
    QCOMPARE(b.magasin.nbRappels, 4);
    QCOMPARE(b.dialogues.boites.size(), 1);
    QCOMPARE(b.dialogues.boites.first().texte,
             u"Nuvaldo est ouvert en lecture seule : cette modification ne peut pas être "
             u"enregistrée."_qs);
}

// Read-only from the start: an unsorted file is read and listed in order,
// left as it is, without a word.
void TestMagasinRappels::lectureSeuleAuDemarrage()
{
    Banc b;
    const QByteArray avant = fixture(u"desordre.nvd"_qs);
    b.place(avant);
    b.ecritures.passeEnLectureSeule();
    QCOMPARE(b.demarre(), 9);
    QCOMPARE(b.contenu(), avant);
    QCOMPARE(b.magasin.lisRappel().size(), 9);
    QVERIFY(b.dialogues.boites.isEmpty());
    QVERIFY(b.copies().isEmpty());
}

QTEST_GUILESS_MAIN(TestMagasinRappels)
#include "tst_MagasinRappels.moc"
