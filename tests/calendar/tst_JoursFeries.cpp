// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/JoursFeries.h"
#include "core/Contexte.h"
#include "core/Dates.h"
#include "i18n/Messages.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <sys/resource.h>

namespace {

// French locale for the day and month names in the fixed-day lines and in most rows.
const QLocale kFrance(QLocale::French, QLocale::France);

// A fixed holiday to add: its name, then the day and month passed to JoursFixes::ajoute.
struct Jour
{
    const char* nom;
    int jour;
    int mois;
};

// Builds a language state with only the system lcid and the French and Spanish flags set. Every
// other field keeps its default.
EtatLangue langue(qint32 lcid, bool estFrancais, bool estEspagnol = false)
{
    EtatLangue l;
    l.lcidSysteme = lcid;
    l.estFrancais = estFrancais;
    l.estEspagnol = estEspagnol;
    return l;
}

// The French table, or the shipped English file over it.
Messages messages(bool anglais)
{
    Messages m;
    m.getLangueFR();
    if (anglais) {
        EtatLangue l;
        l.cheminFichierLangue = QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_UK.lng");
        m.getVariablesLangue(l);
    }
    return m;
}

// Five holidays added out of their order in the year.
const QList<Jour> kDansLeDesordre{{"Noël", 25, 12},
                                  {"Jour de l'an", 1, 1},
                                  {"Fête nationale", 14, 7},
                                  {"Fête du travail", 1, 5},
                                  {"Assomption", 15, 8}};

// A preferences file whose record 21 also holds the list of missing files,
// as start-up leaves it.
struct Banc
{
    Banc()
    {
        // Opened with true in a fresh temporary directory, while the reopening tests pass false
        // for the file left behind.
        prefs.ouvre(chemin(), true);
        // Fills the shared record with a missing-file entry before any day is stored, so
        // effacementReecritDansLOrdre can check that rewriting the days leaves it intact.
        prefs.modifie(Enreg::kFichiersManquants, [](EnregPreference& e) {
            e.nombre = 1;
            e.texteCourt = QStringLiteral("Fetes_UK.lng");
        });
        // JoursFixes loads what the file holds after that change, so the days added later start
        // from the file's own state.
        jours.lit();
    }

    // The file lives inside the temporary directory, which is removed along with Banc.
    QString chemin() const { return dossier.filePath(QStringLiteral("NUVALDO.NV2")); }

    void ajoute(const QList<Jour>& liste, int annee = 2025)
    {
        // A failed add is recorded as a test failure. QVERIFY returns only from this helper, so
        // the calling test carries on.
        for (const Jour& j : liste)
            QVERIFY(jours.ajoute(QString::fromUtf8(j.nom), j.jour, j.mois, annee));
    }

    // Names and day/month of records 21 and up, as stored.
    QStringList enregistrements(int n)
    {
        QStringList l;
        for (int k = 0; k < n; ++k) {
            // Reads n records one after another from the first fixed-day record. The stored date
            // is a serial number turned back into a QDate, and the name is trimmed.
            const EnregPreference e = prefs.lit(Enreg::kPremierJourFixe + k);
            const QDate d = Dates::depuisSerie(e.dateEnreg);
            l << QStringLiteral("%1 %2/%3").arg(e.texte.trimmed()).arg(d.day()).arg(d.month());
        }
        return l;
    }

    // Members are built in declaration order. The directory exists before prefs opens a file in
    // it, and prefs is built before jours, which takes it in its constructor.
    QTemporaryDir dossier;
    FichierPreferences prefs;
    JoursFixes jours{prefs, kFrance};
};

} // namespace

// Registered so EtatLangue can serve as a QTest column type.
Q_DECLARE_METATYPE(EtatLangue)

class TestJoursFeries : public QObject
{
    Q_OBJECT

private slots:
    void joursVariables_data();
    void joursVariables();
    void autresDates_data();
    void autresDates();
    void triParMoisEtJour();
    void memeJourParNom();
    void vingtNeufFevrier_data();
    void vingtNeufFevrier();
    void effacementReecritDansLOrdre();
    void effacementGardeLeVingtNeufFevrier();
    void relectureApresReouverture();
    void echecDEcritureGardeLesEnregistrements();
};

void TestJoursFeries::joursVariables_data()
{
    QTest::addColumn<EtatLangue>("etat");
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("annee");
    QTest::addColumn<QStringList>("attendu");
    // hauteur is compared as returned. In these rows it grows by 195 per line (840 for four lines,
    // 1035 for five, 1230 for six), while the three-line United Kingdom row expects 0.
    QTest::addColumn<int>("hauteur");

    // Easter and Ascension are joined to their day with " - ", the other feasts with " : ".
    QTest::newRow("France 2026") << langue(1036, true) << false << kFrance << 2026
                                 << QStringList{u"Pâques - dimanche 5 avril"_qs,
                                                u"Ascension - jeudi 14 mai"_qs,
                                                u"Pentecôte : dimanche 24 mai"_qs,
                                                u"Fête Dieu : jeudi 4 juin"_qs}
                                 << 840;
    QTest::newRow("Québec 2024") << langue(3084, true) << false
                                 << QLocale(QLocale::French, QLocale::Canada) << 2024
                                 << QStringList{u"Pâques - dimanche 31 mars"_qs,
                                                u"Ascension - jeudi 9 mai"_qs,
                                                u"Pentecôte : dimanche 19 mai"_qs,
                                                u"Journée des Patriotes : lundi 20 mai"_qs,
                                                u"Fête du travail : lundi 2 septembre"_qs,
                                                u"Journée d'Action de Grâce : lundi 14 octobre"_qs}
                                 << 1230;
    // Journée des Patriotes (19 May) is listed after Pentecost (8 June), so the lines follow a
    // fixed order, not the calendar. The first of September is written 1er in French.
    QTest::newRow("Québec 2025, fête du travail le 1er")
        << langue(3084, true) << false << QLocale(QLocale::French, QLocale::Canada) << 2025
        << QStringList{u"Pâques - dimanche 20 avril"_qs,
                       u"Ascension - jeudi 29 mai"_qs,
                       u"Pentecôte : dimanche 8 juin"_qs,
                       u"Journée des Patriotes : lundi 19 mai"_qs,
                       u"Fête du travail : lundi 1er septembre"_qs,
                       u"Journée d'Action de Grâce : lundi 13 octobre"_qs}
        << 1230;
    // English messages with an English locale. This row and the United States row differ only in
    // the Thanksgiving rule.
    QTest::newRow("Canada anglais 2024")
        << langue(4105, false) << true << QLocale(QLocale::English, QLocale::Canada) << 2024
        << QStringList{u"Easter - Sunday 31 March"_qs, u"Ascension - Thursday 9 May"_qs,
                       u"Pentecost : Sunday 19 May"_qs, u"Labour Day : Monday 2 September"_qs,
                       u"Thanksgiving : Monday 14 October"_qs}
        << 1035;
    QTest::newRow("États-Unis 2024")
        << langue(1033, false) << true << QLocale(QLocale::English, QLocale::UnitedStates) << 2024
        << QStringList{u"Easter - Sunday 31 March"_qs, u"Ascension - Thursday 9 May"_qs,
                       u"Pentecost : Sunday 19 May"_qs, u"Labour Day : Monday 2 September"_qs,
                       u"Thanksgiving : Thursday 28 November"_qs}
        << 1035;
    // The first of a month is an ordinal in French only.
    QTest::newRow("Royaume-Uni 2029, Pâques le 1")
        << langue(2057, false) << true << QLocale(QLocale::English, QLocale::UnitedKingdom) << 2029
        << QStringList{u"Easter - Sunday 1 April"_qs, u"Ascension - Thursday 10 May"_qs,
                       u"Pentecost : Sunday 20 May"_qs}
        << 0;
    // With the Spanish flag, a Jueves Santo line comes first. The feast names stay those of the
    // French table, while day and month names follow the Spanish locale.
    QTest::newRow("Espagne 2024") << langue(3082, false, true) << false
                                  << QLocale(QLocale::Spanish, QLocale::Spain) << 2024
                                  << QStringList{u"Jueves Santo : jueves 28 marzo"_qs,
                                                 u"Pâques - domingo 31 marzo"_qs,
                                                 u"Ascension - jueves 9 mayo"_qs,
                                                 u"Pentecôte : domingo 19 mayo"_qs}
                                  << 840;
}

void TestJoursFeries::joursVariables()
{
    QFETCH(EtatLangue, etat);
    QFETCH(bool, anglais);
    QFETCH(QLocale, locale);
    QFETCH(int, annee);
    QFETCH(QStringList, attendu);
    QFETCH(int, hauteur);
    const JoursFeries::JoursVariables j =
        JoursFeries::afficheLesJoursVariables(annee, etat, messages(anglais), locale);
    QCOMPARE(j.lignes, attendu);
    QCOMPARE(j.hauteur, hauteur);
}

void TestJoursFeries::autresDates_data()
{
    QTest::addColumn<qint32>("lcid");
    QTest::addColumn<QByteArray>("fuseau");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("attendu");
    // Last Sundays of March and October 2026 in Europe; French Mother's day
    // on the last Sunday of May, Pentecost being the 24th.
    QTest::newRow("Royaume-Uni: les deux changements d'heure")
        << 2057 << QByteArray("Europe/London") << QLocale(QLocale::English, QLocale::UnitedKingdom)
        << u"Passage à l'heure d'été : Sunday 29 March 2026\n"
           u"Passage à l'heure d'hiver : Sunday 25 October 2026\n\n"_qs;
    QTest::newRow("France: et la fête des mères")
        << 1036 << QByteArray("Europe/Paris") << kFrance
        << u"Passage à l'heure d'été : dimanche 29 mars 2026\n"
           u"Passage à l'heure d'hiver : dimanche 25 octobre 2026\n\n"
           u"Fête des mères : dimanche 31 mai 2026\n"_qs;
    // North America: second Sunday of March, first of November; Mother's
    // day on the second Sunday of May.
    QTest::newRow("Québec") << 3084 << QByteArray("America/Toronto")
                            << QLocale(QLocale::French, QLocale::Canada)
                            << u"Passage à l'heure d'été : dimanche 8 mars 2026\n"
                               u"Passage à l'heure d'hiver : dimanche 1 novembre 2026\n\n"
                               u"Fête des mères : dimanche 10 mai 2026\n"_qs;
    // New South Wales goes forward in October and back in April.
    QTest::newRow("Australie") << 3081 << QByteArray("Australia/Sydney")
                               << QLocale(QLocale::English, QLocale::Australia)
                               << u"Passage à l'heure d'été : Sunday 4 October 2026\n"
                                  u"Passage à l'heure d'hiver : Sunday 5 April 2026\n\n"
                                  u"Fête des mères : Sunday 10 May 2026\n"_qs;
    // Without summer time only Mother's day is written, with no blank line before it.
    QTest::newRow("sans heure d'été, la fête des mères seule")
        << 1036 << QByteArray("Asia/Tokyo") << kFrance
        << u"Fête des mères : dimanche 31 mai 2026\n"_qs;
    // With neither, the result is an empty string.
    QTest::newRow("ni heure d'été ni fête des mères")
        << 1041 << QByteArray("Asia/Tokyo") << QLocale(QLocale::Japanese, QLocale::Japan)
        << QString();
}

void TestJoursFeries::autresDates()
{
    QFETCH(qint32, lcid);
    QFETCH(QByteArray, fuseau);
    QFETCH(QLocale, locale);
    QFETCH(QString, attendu);
    const Messages m = messages(false);
    const QDate pentecote =
        JoursFeries::afficheLesJoursVariables(2026, langue(lcid, false), m, locale).pentecote;
    // The zone is built from the row's IANA identifier and decides the clock-change lines.
    QCOMPARE(JoursFeries::afficheAutresJoursVariables(2026, pentecote, lcid, QTimeZone(fuseau), m,
                                                      locale),
             attendu);
}

void TestJoursFeries::triParMoisEtJour()
{
    Banc b;
    b.ajoute(kDansLeDesordre);
    // Five days added out of order come back sorted by month and day, with weekdays from 2025 and
    // 1er for each first of a month.
    QCOMPARE(
        b.jours.lignes(2025, true),
        (QStringList{u"Jour de l'an - mercredi 1er janvier"_qs,
                     u"Fête du travail - jeudi 1er mai"_qs, u"Fête nationale - lundi 14 juillet"_qs,
                     u"Assomption - vendredi 15 août"_qs, u"Noël - jeudi 25 décembre"_qs}));
    // Record kOrdreJourMois keeps the number of stored days in its nombre field.
    QCOMPARE(b.prefs.lit(Enreg::kOrdreJourMois).nombre, 5);
}

void TestJoursFeries::memeJourParNom()
{
    Banc b;
    b.ajoute({{"Toussaint", 1, 11}, {"armistice", 11, 11}, {"Anniversaire", 1, 11}});
    // Days on the same date are ordered by name: Anniversaire comes before Toussaint on 1
    // November.
    QCOMPARE(b.jours.lignes(2026, true), (QStringList{u"Anniversaire - dimanche 1er novembre"_qs,
                                                      u"Toussaint - dimanche 1er novembre"_qs,
                                                      u"armistice - mercredi 11 novembre"_qs}));
}

void TestJoursFeries::vingtNeufFevrier_data()
{
    QTest::addColumn<int>("annee");
    QTest::addColumn<QString>("attendu");
    // A day stored as 29 February shows as 1 March in common years. 1900 is common, as a century
    // year not divisible by 400, while 2000 is a leap year.
    QTest::newRow("année commune") << 2025 << u"Jour bissextile - samedi 1er mars"_qs;
    QTest::newRow("année bissextile") << 2024 << u"Jour bissextile - jeudi 29 février"_qs;
    QTest::newRow("1900, commune") << 1900 << u"Jour bissextile - jeudi 1er mars"_qs;
    QTest::newRow("2000, bissextile") << 2000 << u"Jour bissextile - mardi 29 février"_qs;
}

void TestJoursFeries::vingtNeufFevrier()
{
    QFETCH(int, annee);
    QFETCH(QString, attendu);
    Banc b;
    // Added while 2024 is shown, so the stored day is 29 February.
    b.ajoute({{"Jour bissextile", 29, 2}}, 2024);
    QCOMPARE(b.jours.lignes(annee, true), QStringList{attendu});
}

void TestJoursFeries::effacementReecritDansLOrdre()
{
    Banc b;
    b.ajoute(kDansLeDesordre);
    // The index counts in sorted order, so 2 deletes Fête nationale (Jour de l'an is 0, Fête du
    // travail 1).
    QVERIFY(b.jours.efface(2, 2025));
    QCOMPARE(b.prefs.lit(Enreg::kOrdreJourMois).nombre, 4);
    // The four remaining days are rewritten in sorted order from the first record. The fifth
    // record, no longer counted, reads back with an empty name and 30/12.
    QCOMPARE(b.enregistrements(5),
             (QStringList{u"Jour de l'an 1/1"_qs, u"Fête du travail 1/5"_qs, u"Assomption 15/8"_qs,
                          u"Noël 25/12"_qs, u" 30/12"_qs}));
    // The list of missing files shares record 21.
    const EnregPreference e21 = b.prefs.lit(Enreg::kFichiersManquants);
    QCOMPARE(e21.nombre, 1);
    QCOMPARE(e21.texteCourt, u"Fetes_UK.lng"_qs);
    QCOMPARE(b.jours.lignes(2025, true).size(), 4);
}

void TestJoursFeries::effacementGardeLeVingtNeufFevrier()
{
    Banc b;
    // In sorted order Jour bissextile is 0 and Noël is 1.
    b.ajoute({{"Jour bissextile", 29, 2}, {"Noël", 25, 12}}, 2024);
    // Deleted while a common year is shown.
    QVERIFY(b.jours.efface(1, 2025));
    QCOMPARE(b.jours.lignes(2024, true), QStringList{u"Jour bissextile - jeudi 29 février"_qs});
}

void TestJoursFeries::relectureApresReouverture()
{
    Banc b;
    b.ajoute({{"Noël", 25, 12}, {"Jour de l'an", 1, 1}});
    // Closed before a second FichierPreferences opens the same path, so the second object sees
    // only what reached the file.
    b.prefs.ferme();
    FichierPreferences autre;
    QVERIFY(autre.ouvre(b.chemin(), false));
    JoursFixes relus(autre, kFrance);
    relus.lit();
    // The reread object must give the same lines as the one that wrote them.
    QCOMPARE(relus.lignes(2025, true), b.jours.lignes(2025, true));
}

// A disc that fills up while the records are written leaves them all as
// they were: never a count that names a record that was not written.
void TestJoursFeries::echecDEcritureGardeLesEnregistrements()
{
    Banc b;
    b.ajoute({{"Noël", 25, 12}, {"Jour de l'an", 1, 1}});
    // The raw bytes are taken while the file is closed. It is then reopened and reread so that
    // jours works through the reopened prefs.
    b.prefs.ferme();
    QFile f(b.chemin());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    QVERIFY(b.prefs.ouvre(b.chemin(), false));
    b.jours.lit();

    // The file may not grow: the new record does not fit.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored above so that a write past the size limit fails with an error instead of
    // ending the process. The old limit is saved here so it can be put back.
    rlimit ancienne{};
    getrlimit(RLIMIT_FSIZE, &ancienne);
    rlimit limite = ancienne;
    // The soft limit is set to the file's current size, so any write that grows the file fails.
    limite.rlim_cur = rlim_t(avant.size());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool ajoute = b.jours.ajoute(QStringLiteral("Fête nationale"), 14, 7, 2025);
    // The limit is restored right after the call, before any assertion can return from the test,
    // so later writes are not capped.
    setrlimit(RLIMIT_FSIZE, &ancienne);

    // The failed add must report false, leave every byte of the file as it was, and leave the list
    // in memory without the new day.
    QVERIFY(!ajoute);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
    QCOMPARE(b.jours.lignes(2025, true), (QStringList{u"Jour de l'an - mercredi 1er janvier"_qs,
                                                      u"Noël - jeudi 25 décembre"_qs}));
    // Once there is room again, the same add goes through.
    QVERIFY(b.jours.ajoute(QStringLiteral("Fête nationale"), 14, 7, 2025));
    QCOMPARE(b.jours.lignes(2025, true).size(), 3);
}

QTEST_GUILESS_MAIN(TestJoursFeries)
#include "tst_JoursFeries.moc"
