// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BancSauvegarde.h"
#include "backup/Sauvegarde.h"
#include "core/OutilsFichiers.h"

#include <sys/stat.h>

using Sauvegarde::Issue;

namespace {

const QString kSauvegarde = QStringLiteral("Sauvegarde.txt");

// An earlier backup holding `nombre` reminders.
QByteArray sauvegardeDe(int nombre)
{
    return lignesCrLf(
        QStringList{QStringLiteral("Sauvegarde du 01/12/2014 à 10:00:00"), QString(37, u'-')} +
        rappelsNumerotes(nombre));
}

} // namespace

class TestSauvegarde : public QObject
{
    Q_OBJECT

private slots:
    void declenchement_data();
    void declenchement();
    void horlogeRetardee();
    void fichierEtEntete_data();
    void fichierEtEntete();
    void fichierRappelsIllisible_data();
    void fichierRappelsIllisible();
    void attendLaFinDeLImport();
    void gardeLaSauvegardePlusRiche_data();
    void gardeLaSauvegardePlusRiche();
    void gardeCeQuiNePeutPasEtreLu_data();
    void gardeCeQuiNePeutPasEtreLu();
};

void TestSauvegarde::declenchement_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("joursDepuis");
    QTest::addColumn<bool>("ecrite");
    QTest::addColumn<int>("joursDepuisApres");

    QTest::newRow("six rappels, quatre jours") << 6 << 4 << true << 0;
    QTest::newRow("six rappels, trois jours") << 6 << 3 << true << 0;
    QTest::newRow("six rappels, deux jours") << 6 << 2 << false << 2;
    QTest::newRow("cinq rappels, un an") << 5 << 365 << false << 365;
    QTest::newRow("date future remise à aujourd'hui") << 6 << -5 << false << 0;
    QTest::newRow("cinq rappels, date future") << 5 << -5 << false << -5;
}

void TestSauvegarde::declenchement()
{
    QFETCH(int, nombre);
    QFETCH(int, joursDepuis);
    QFETCH(bool, ecrite);
    QFETCH(int, joursDepuisApres);

    BancSauvegarde b(rappelsNumerotes(nombre));
    QCOMPARE(b.p.nbRappels(), nombre);
    b.regleDerniereSauvegarde(joursDepuis);
    Sauvegarde::sauvegardeAuto(b.p);
    QCOMPARE(QFileInfo::exists(b.donnees() + kSauvegarde), ecrite);
    QCOMPARE(b.joursDepuisDerniereSauvegarde(), joursDepuisApres);
}

// The clock set back: today becomes the last backup, and the next one
// comes three days later, not before.
void TestSauvegarde::horlogeRetardee()
{
    BancSauvegarde b(rappelsNumerotes(6));
    b.regleDerniereSauvegarde(-10);
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::DateRemiseAJour);
    b.pt.horloge.avance(2 * 86400);
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::RienAFaire);
    QVERIFY(!QFileInfo::exists(b.donnees() + kSauvegarde));
    b.pt.horloge.avance(86400);
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Ecrite);
    QVERIFY(QFileInfo::exists(b.donnees() + kSauvegarde));
}

void TestSauvegarde::fichierEtEntete_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("absent");
    QTest::addColumn<QString>("entete");

    // 35 characters, 37 dashes.
    QTest::newRow("français") << QLocale(QLocale::French, QLocale::France) << kSauvegarde
                              << QStringLiteral("Save.txt")
                              << QStringLiteral("Sauvegarde du 11/12/2014 à 23:05:42");
    QTest::newRow("anglais") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << QStringLiteral("Save.txt") << kSauvegarde
                             << QStringLiteral("Backup of 11/12/2014 at 23:05:42");
}

void TestSauvegarde::fichierEtEntete()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, nom);
    QFETCH(QString, absent);
    QFETCH(QString, entete);

    const QStringList rappels{
        QStringLiteral("01/01 - Jour de l'An"),   QStringLiteral("06/01 - Galette"),
        QStringLiteral("14/02 - Saint-Valentin"), QStringLiteral("14/07 - Fête nationale"),
        QStringLiteral("15/08 - Assomption"),     QStringLiteral("25/12 - Noël & réveillon")};
    BancSauvegarde b(rappels, QDateTime(QDate(2014, 12, 11), QTime(23, 5, 42)), locale);
    b.regleDerniereSauvegarde(4);
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Ecrite);

    const QByteArray attendu =
        lignesCrLf(QStringList{entete, QString(entete.size() + 2, u'-')} + rappels);
    QCOMPARE(b.octets(nom), attendu);
    QVERIFY(!QFileInfo::exists(b.donnees() + absent));
}

// A reminder file that cannot be read gives no backup: the one there is
// stays as it was, and the next quarter of an hour tries again.
void TestSauvegarde::fichierRappelsIllisible_data()
{
    QTest::addColumn<bool>("dossierALaPlace");
    QTest::newRow("fichier effacé") << false;
    QTest::newRow("un dossier à sa place") << true;
}

void TestSauvegarde::fichierRappelsIllisible()
{
    QFETCH(bool, dossierALaPlace);

    BancSauvegarde b(rappelsNumerotes(8));
    const QByteArray ancienne = lignesCrLf({QStringLiteral("Sauvegarde du 01/12/2014 à 10:00:00"),
                                            QString(37, u'-'), QStringLiteral("01/01 - Un")});
    ecriture(b.donnees() + kSauvegarde, ancienne);
    const QString rappels = b.donnees() + QStringLiteral("NUVALDO.NVD");
    QVERIFY(QFile::remove(rappels));
    if (dossierALaPlace)
        QVERIFY(QDir().mkdir(rappels));
    b.regleDerniereSauvegarde(4);

    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Echec);
    QCOMPARE(b.octets(kSauvegarde), ancienne);
    QCOMPARE(b.joursDepuisDerniereSauvegarde(), 4);
}

// While the import window is open, the backup it may be importing stays as
// its summary showed it: a backup due waits, and comes once it is closed.
void TestSauvegarde::attendLaFinDeLImport()
{
    BancSauvegarde b(rappelsNumerotes(6));
    const QByteArray ancienne = sauvegardeDe(12);
    ecriture(b.donnees() + kSauvegarde, ancienne);
    b.regleDerniereSauvegarde(3);
    b.p.importOuvert = true;
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Differee);
    QCOMPARE(b.octets(kSauvegarde), ancienne);
    QCOMPARE(b.joursDepuisDerniereSauvegarde(), 3);
    b.p.importOuvert = false;
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Ecrite);
    QCOMPARE(b.joursDepuisDerniereSauvegarde(), 0);
}

// A backup that holds more reminders than the list now does (emptied by
// mistake since) is kept under a dated name before the new one replaces it.
void TestSauvegarde::gardeLaSauvegardePlusRiche_data()
{
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("maintenant");
    QTest::addColumn<bool>("copie");
    QTest::newRow("douze avant, six maintenant") << 12 << 6 << true;
    QTest::newRow("sept avant, six maintenant") << 7 << 6 << true;
    QTest::newRow("six avant, six maintenant") << 6 << 6 << false;
    QTest::newRow("quatre avant, six maintenant") << 4 << 6 << false;
}

void TestSauvegarde::gardeLaSauvegardePlusRiche()
{
    QFETCH(int, avant);
    QFETCH(int, maintenant);
    QFETCH(bool, copie);

    BancSauvegarde b(rappelsNumerotes(maintenant));
    const QByteArray ancienne = sauvegardeDe(avant);
    ecriture(b.donnees() + kSauvegarde, ancienne);
    b.regleDerniereSauvegarde(10);
    QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Ecrite);
    QVERIFY(b.octets(kSauvegarde).endsWith(lignesCrLf(rappelsNumerotes(maintenant))));
    const QStringList copies = b.copies(kSauvegarde);
    if (!copie) {
        QVERIFY(copies.isEmpty());
        return;
    }
    QCOMPARE(copies, QStringList{QStringLiteral("Sauvegarde.txt.20141211-230542.bak")});
    QCOMPARE(b.octets(copies.first()), ancienne);
}

// Whatever stands in the backup's place and cannot be counted is moved aside
// under the dated name, never thrown away.
void TestSauvegarde::gardeCeQuiNePeutPasEtreLu_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("sans droit de lecture") << false;
    QTest::newRow("FIFO") << true;
}

void TestSauvegarde::gardeCeQuiNePeutPasEtreLu()
{
    QFETCH(bool, fifo);
    BancSauvegarde b(rappelsNumerotes(6));
    const QString cible = b.donnees() + kSauvegarde;
    const QByteArray ancienne = sauvegardeDe(12);
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(cible).constData(), 0600), 0);
    } else {
        ecriture(cible, ancienne);
        QVERIFY(QFile::setPermissions(cible, QFileDevice::Permissions()));
    }
    b.regleDerniereSauvegarde(10);
    {
        const OutilsFichiers::DroitsOrdinaires droits;
        if (!droits.actif())
            QSKIP("root's access past a file's mode could not be set aside");
        QCOMPARE(Sauvegarde::sauvegardeAuto(b.p), Issue::Ecrite);
    }
    QVERIFY(b.octets(kSauvegarde).endsWith(lignesCrLf(rappelsNumerotes(6))));
    const QString deCote = cible + QStringLiteral(".20141211-230542.bak");
    struct stat etat = {};
    QCOMPARE(::lstat(QFile::encodeName(deCote).constData(), &etat), 0);
    if (fifo) {
        QVERIFY(S_ISFIFO(etat.st_mode));
        return;
    }
    QVERIFY(QFile::setPermissions(deCote, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(lecture(deCote), ancienne);
}

QTEST_GUILESS_MAIN(TestSauvegarde)
#include "tst_sauvegarde.moc"
