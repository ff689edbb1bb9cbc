// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/OutilsFichiers.h"
#include "prefs/Reglages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// What stands at <config>/nuvaldo/nuvaldo.conf before the program starts.
enum class Etat
{
    Absent,
    Vide,
    Illisible,
    Dossier,
    Fifo,
    TropGrand,
    DossierEstUnFichier,
    SansDossierConnu,
};

// Puts `etat` in place under `config`; false when it could not.
bool prepare(const QString& config, Etat etat)
{
    // The folder name is `config` with "nuvaldo" appended directly, so `config` must end with a
    // separator: "/tmp/x/config/" gives "/tmp/x/config/nuvaldo/nuvaldo.conf".
    const QString dossier = config + QStringLiteral("nuvaldo");
    const QString chemin = dossier + QStringLiteral("/nuvaldo.conf");
    // A regular file holding text takes the folder's own name, so nothing can be made beneath it.
    // Only the parent is created, and the write must report more than zero bytes for the setup to
    // count.
    if (etat == Etat::DossierEstUnFichier) {
        QFile f(dossier);
        QDir().mkpath(config);
        return f.open(QIODevice::WriteOnly) && f.write("pas un dossier") > 0;
    }
    // Every other state needs the folder. Absent and SansDossierConnu stop here through the
    // default branch, leaving the folder empty.
    if (!QDir().mkpath(dossier))
        return false;
    switch (etat) {
    case Etat::Vide:
        // Opening for writing creates a zero-byte file.
        return QFile(chemin).open(QIODevice::WriteOnly);
    case Etat::Illisible:
        return QFile::copy(OutilsFichiers::fixture(QStringLiteral("prefs"),
                                                   QStringLiteral("reglages-illisible.conf")),
                           chemin);
    case Etat::Dossier:
        return QDir().mkpath(chemin);
    case Etat::Fifo:
        // mkfifo returns 0 on success. Reading such a node blocks until a writer appears.
        return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
    case Etat::TropGrand: {
        QFile f(chemin);
        // resize sets the length to 5 * 1024 * 1024 = 5,242,880 bytes without writing them one by
        // one.
        return f.open(QIODevice::WriteOnly) && f.resize(5 * 1024 * 1024);
    }
    default:
        return true;
    }
}

} // namespace

// Lets QTest hold Etat in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Etat)

class TestReglages : public QObject
{
    Q_OBJECT

private slots:
    void selonLEtatDuFichier_data();
    void selonLEtatDuFichier();
    void valeursTypees_data();
    void valeursTypees();
    void ecritureRelue();
    void annonces();
};

void TestReglages::selonLEtatDuFichier_data()
{
    QTest::addColumn<Etat>("etat");
    // The values set are found again at the next start.
    QTest::addColumn<bool>("gardes");
    // The first three states are rewritten and keep the values. The five after them are left
    // alone, so the values live only for the run.
    QTest::newRow("missing") << Etat::Absent << true;
    QTest::newRow("empty") << Etat::Vide << true;
    QTest::newRow("bytes that are no text") << Etat::Illisible << true;
    QTest::newRow("a folder in its place") << Etat::Dossier << false;
    QTest::newRow("a FIFO in its place") << Etat::Fifo << false;
    QTest::newRow("far too large") << Etat::TropGrand << false;
    QTest::newRow("its folder is a file") << Etat::DossierEstUnFichier << false;
    QTest::newRow("no configuration folder") << Etat::SansDossierConnu << false;
}

// Defaults at first, whatever is there; a value set holds for the run;
// what is not a file of ours is neither read (a FIFO would hang) nor replaced.
void TestReglages::selonLEtatDuFichier()
{
    QFETCH(Etat, etat);
    QFETCH(bool, gardes);
    QTemporaryDir tmp;
    // The trailing slash is needed because prepare() appends "nuvaldo" directly.
    const QString config = tmp.path() + QStringLiteral("/config/");
    QVERIFY(prepare(config, etat));
    // An empty folder name stands for a system with no known configuration place. The path
    // compared afterwards is still the one under `config`.
    const QString dossier = etat == Etat::SansDossierConnu ? QString() : config;
    const QString chemin = config + QStringLiteral("nuvaldo/nuvaldo.conf");
    const QFileInfo avant(chemin);
    {
        // This first object lives only in the block, so its destruction ends the run before the
        // second object reads the same place.
        Reglages r(dossier);
        QCOMPARE(r.chemin(), dossier.isEmpty() ? QString() : chemin);
        // All three values start at their defaults, whatever the file held, even for the garbled
        // and oversize states.
        QVERIFY(!r.separateurRemplaceSignale());
        QVERIFY(!r.separateurInconnuAccepte());
        r.notesSeparateurRemplaceSignale();
        QVERIFY(r.separateurRemplaceSignale());
        QVERIFY(!r.separateurInconnuAccepte());
        r.notesSeparateurInconnuAccepte();
        QVERIFY(r.separateurInconnuAccepte());
        QVERIFY(r.ages());
        r.ecritAges(false);
        QVERIFY(!r.ages());
    }
    Reglages suivant(dossier);
    QCOMPARE(suivant.separateurRemplaceSignale(), gardes);
    QCOMPARE(suivant.separateurInconnuAccepte(), gardes);
    // ages was set to false in the first run, so it reads false only where the values were kept.
    QCOMPARE(suivant.ages(), !gardes);
    const QFileInfo apres(chemin);
    if (!gardes) {
        // For the states that are not ours, what stands at the path keeps its existence, kind and
        // size: a folder stays a folder, and the 5,242,880-byte file keeps its length.
        QCOMPARE(apres.exists(), avant.exists());
        QCOMPARE(apres.isFile(), avant.isFile());
        QCOMPARE(apres.size(), avant.size());
    }
}

void TestReglages::valeursTypees_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<bool>("booleen");
    QTest::addColumn<int>("entier");
    QTest::addColumn<QDate>("date");
    // Defaults: true, 7 within [0, 30], no date.
    const QDate aucune;
    // Each row reads one key of the fixture in three ways. A column at its default means that
    // reading refused the stored text.
    QTest::newRow("true") << "Essai/oui" << true << 7 << aucune;
    QTest::newRow("1") << "Essai/un" << true << 1 << aucune;
    QTest::newRow("FALSE") << "Essai/non" << false << 7 << aucune;
    QTest::newRow("0") << "Essai/zero" << false << 0 << aucune;
    QTest::newRow("a word") << "Essai/mot" << true << 7 << aucune;
    QTest::newRow("a list") << "Essai/liste" << true << 7 << aucune;
    // 12 lies within [0, 30] and is kept. The two rows after it fall outside and give 7, and row
    // "0" shows the lower bound is accepted.
    QTest::newRow("12") << "Essai/douze" << true << 12 << aucune;
    QTest::newRow("below the range") << "Essai/negatif" << true << 7 << aucune;
    QTest::newRow("above the range") << "Essai/grand" << true << 7 << aucune;
    QTest::newRow("a decimal") << "Essai/virgule" << true << 7 << aucune;
    // Only this key reads as a date. Every other row, including an impossible day and a day-first
    // spelling, gives the null QDate.
    QTest::newRow("a date") << "Essai/jour" << true << 7 << QDate(2014, 3, 1);
    QTest::newRow("30 February") << "Essai/jourImpossible" << true << 7 << aucune;
    QTest::newRow("a date as the French write it") << "Essai/jourFrancais" << true << 7 << aucune;
    QTest::newRow("missing") << "Essai/absente" << true << 7 << aucune;
    // A key the program itself uses, holding a value that is no boolean: it gives the default, and
    // the flag's own accessor stays false.
    QTest::newRow("a flag that is no boolean")
        << "Regional/separateurRemplaceSignale" << true << 7 << aucune;
}

// A value that does not read as its type gives the default.
void TestReglages::valeursTypees()
{
    QFETCH(QString, cle);
    QFETCH(bool, booleen);
    QFETCH(int, entier);
    QFETCH(QDate, date);
    QTemporaryDir tmp;
    const QString config = tmp.path() + u'/';
    QVERIFY(QDir().mkpath(config + QStringLiteral("nuvaldo")));
    QVERIFY(QFile::copy(
        OutilsFichiers::fixture(QStringLiteral("prefs"), QStringLiteral("reglages-valeurs.conf")),
        config + QStringLiteral("nuvaldo/nuvaldo.conf")));
    const Reglages r(config);
    QCOMPARE(r.booleen(cle, true), booleen);
    QCOMPARE(r.entier(cle, 7, 0, 30), entier);
    QCOMPARE(r.date(cle), date);
    QVERIFY(!r.separateurRemplaceSignale());
    QVERIFY(!r.separateurInconnuAccepte());
}

// The file is plain INI text that a person can read and mend.
void TestReglages::ecritureRelue()
{
    QTemporaryDir tmp;
    const QString config = tmp.path() + u'/';
    {
        Reglages r(config);
        r.notesSeparateurRemplaceSignale();
        // The values are written in the order jours, jour, actif, but the text below holds them as
        // actif, jour, jours, so the key order in the file does not follow the write order.
        r.ecrit(QStringLiteral("Essai/jours"), 3);
        r.ecrit(QStringLiteral("Essai/jour"), QDate(2014, 3, 1));
        r.ecrit(QStringLiteral("Essai/actif"), false);
    }
    const QByteArray texte =
        OutilsFichiers::contenu(config + QStringLiteral("nuvaldo/nuvaldo.conf"));
    QVERIFY2(texte.contains("[Regional]\nseparateurRemplaceSignale=true\n"), texte.constData());
    // Dates are stored as ISO text and booleans as the words true and false.
    QVERIFY2(texte.contains("[Essai]\nactif=false\njour=2014-03-01\njours=3\n"), texte.constData());
    const Reglages relu(config);
    QCOMPARE(relu.entier(QStringLiteral("Essai/jours"), 0, 0, 30), 3);
    QCOMPARE(relu.date(QStringLiteral("Essai/jour")), QDate(2014, 3, 1));
    QCOMPARE(relu.booleen(QStringLiteral("Essai/actif"), true), false);
}

// What the day's notification keeps between runs, and its defaults.
void TestReglages::annonces()
{
    QTemporaryDir tmp;
    const QString config = tmp.path() + u'/';
    const QDate jour(2026, 7, 14);
    {
        Reglages r(config);
        // The defaults are: notifications on, no days of warning, no last day and nothing
        // announced.
        QVERIFY(r.notifications());
        QCOMPARE(r.joursAvance(), 0);
        QVERIFY(!r.dernierJour().isValid());
        QCOMPARE(r.annoncesDuJour(jour), QStringList());
        r.ecritNotifications(false);
        r.ecritJoursAvance(7);
        r.ecritDernierJour(jour);
        r.ecritAnnonces(jour, {QStringLiteral("0123abcd"), QStringLiteral("4567ef01")});
    }
    const QByteArray texte =
        OutilsFichiers::contenu(config + QStringLiteral("nuvaldo/nuvaldo.conf"));
    QVERIFY2(texte.contains("avance=7\n"), texte.constData());
    QVERIFY2(texte.contains("dernierJour=2026-07-14\n"), texte.constData());
    // The identities are one space-separated value, with the day they belong to next to them in
    // the [annonces] group.
    QVERIFY2(texte.contains("[annonces]\ndits=0123abcd 4567ef01\njour=2026-07-14\n"),
             texte.constData());
    Reglages relu(config);
    QVERIFY(!relu.notifications());
    QCOMPARE(relu.joursAvance(), 7);
    QCOMPARE(relu.dernierJour(), jour);
    // The stored list is returned only for the day it was stored with.
    QCOMPARE(relu.annoncesDuJour(jour), (QStringList{"0123abcd", "4567ef01"}));
    // A new day starts with nothing announced.
    QCOMPARE(relu.annoncesDuJour(jour.addDays(1)), QStringList());
    // A warning beyond 30 days, as a hand could write it, is off.
    relu.ecrit(QStringLiteral("avance"), 31);
    // 31 lies outside [0, 30], so the value falls back to 0 and is not clamped to 30.
    QCOMPARE(relu.joursAvance(), 0);
}

// Runs the slots under a QCoreApplication, with no window system needed.
QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"
