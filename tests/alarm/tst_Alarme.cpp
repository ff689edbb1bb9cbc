// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarm/Alarme.h"
#include "alarm/RegleAlarme.h"
#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/test/HorlogeTest.h"
#include "platform/test/SonTest.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <ctime>

using RegleAlarme::Boite;

namespace {

// Builds a time in the process's local time on 10 March 2026 by default, because a QDateTime made
// from only a date and a time is local.
QDateTime instant(int h, int m, int s = 0, QDate jour = QDate(2026, 3, 10))
{
    return QDateTime(jour, QTime(h, m, s));
}

// UTC instants in 2026 for the daylight-saving rows, so each row names one exact moment whatever
// zone the clock later shows it in.
QDateTime utc(int mois, int jour, int h, int m)
{
    return QDateTime(QDate(2026, mois, jour), QTime(h, m), QTimeZone::utc());
}

// Built once on first use. The caller checks isValid, because a system without zone data would
// give an unusable zone.
const QTimeZone& paris()
{
    static const QTimeZone zone(QByteArrayLiteral("Europe/Paris"));
    return zone;
}

// The process's own time zone for the life of the object, as the real
// clock reads it.
class FuseauLocal
{
public:
    // Saves whether TZ was set as well as its value, since an unset TZ and an empty one differ.
    // tzset makes the C library read the new zone at once.
    explicit FuseauLocal(const QByteArray& fuseau)
        : avant_(qgetenv("TZ")), avaitTz_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", fuseau);
        tzset();
    }
    // Puts TZ back as it was found, removing it when it was absent, and calls tzset again so later
    // code sees the old zone.
    ~FuseauLocal()
    {
        if (avaitTz_)
            qputenv("TZ", avant_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Copying is deleted, so only one object restores the saved zone.
    FuseauLocal(const FuseauLocal&) = delete;
    FuseauLocal& operator=(const FuseauLocal&) = delete;

private:
    QByteArray avant_;
    bool avaitTz_;
};

// The bench for one alarm test. The clock, sound and paths are declared before the alarm, which
// takes them by reference, so they are built first. The spy comes after the alarm it watches.
struct Banc
{
    // With this folder, the sound played on ringing is "/appli/Alarme.wav", as sonneUneFoisALHeure
    // checks.
    explicit Banc(QDateTime maintenant) : horloge(std::move(maintenant))
    {
        chemins.dossierAppli = QStringLiteral("/appli/");
    }

    // Sets the alarm as the dialog's OK button does.
    void regle(const QString& h, const QString& m)
    {
        // Validates against the bench clock's time of day, so an entry for the present minute is
        // moved back exactly as it is in the dialog.
        const RegleAlarme::Saisie s = RegleAlarme::valideSaisie(h, m, horloge.maintenant().time());
        QVERIFY(s.accepte);
        // Passes the validated time along with the hour and minute texts, which the alarm keeps
        // for the dialog.
        alarme.regle(s.temps, s.heure, s.minute);
    }

    HorlogeTest horloge;
    SonTest son;
    Chemins chemins;
    Alarme alarme{horloge, son, chemins};
    // Records each ring. Argument 0 is the instant rung and argument 1 says whether it rang late.
    QSignalSpy sonneries{&alarme, &Alarme::sonne};
};

} // namespace

class TestAlarme : public QObject
{
    Q_OBJECT

private slots:
    void saisieAcceptee_data();
    void saisieAcceptee();
    void saisieRefusee_data();
    void saisieRefusee();
    void heureActuelle();
    void tempsRestant_data();
    void tempsRestant();
    void minuteActuelleSonneLeLendemain();
    void sonneUneFoisALHeure();
    void sautDeLHorlogeSonneUneFois_data();
    void sautDeLHorlogeSonneUneFois();
    void horlogeReculeeSonneALHeure_data();
    void horlogeReculeeSonneALHeure();
    void changementDHeure_data();
    void changementDHeure();
    void changementDHeureHorlogeLocale_data();
    void changementDHeureHorlogeLocale();
    void pointsClignotent();
    void annulation();
    void rechargementRelanceLaMinuterie();
};

// Empty or zero fields give 23:59, and an empty minute gives 0. Other entries keep their text as
// typed, unless the entry names the present minute: then it moves back one minute and both fields
// become zero-padded, e.g. 9:05 at 09:05:10 becomes "09" and "04", and 14:00 at 14:00:20 becomes
// 13:59.
void TestAlarme::saisieAcceptee_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QTime>("maintenant");
    QTest::addColumn<QString>("heureSaisie");
    QTest::addColumn<QString>("minuteSaisie");
    QTest::addColumn<QTime>("temps");
    QTest::newRow("vides: 23:59") << ""
                                  << "" << QTime(10, 0) << "23"
                                  << "59" << QTime(23, 59);
    QTest::newRow("zéros: 23:59") << "0"
                                  << "00" << QTime(10, 0) << "23"
                                  << "59" << QTime(23, 59);
    QTest::newRow("minute vide") << "7"
                                 << "" << QTime(10, 0) << "7"
                                 << "0" << QTime(7, 0);
    QTest::newRow("tel que tapé") << "7"
                                  << "5" << QTime(10, 0) << "7"
                                  << "5" << QTime(7, 5);
    QTest::newRow("minute présente") << "14"
                                     << "05" << QTime(14, 5, 30) << "14"
                                     << "04" << QTime(14, 4);
    QTest::newRow("minute présente, un chiffre") << "9"
                                                 << "5" << QTime(9, 5, 10) << "09"
                                                 << "04" << QTime(9, 4);
    QTest::newRow("heure pleine présente") << "14"
                                           << "0" << QTime(14, 0, 20) << "13"
                                           << "59" << QTime(13, 59);
    QTest::newRow("0 h 01 présente") << "0"
                                     << "1" << QTime(0, 1, 0) << "00"
                                     << "00" << QTime(0, 0);
    QTest::newRow("minuit passé présent") << "0"
                                          << "5" << QTime(0, 5, 59) << "00"
                                          << "04" << QTime(0, 4);
}

// Checks the acceptance, both texts and the time of day that the alarm will use.
void TestAlarme::saisieAcceptee()
{
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QTime, maintenant);
    QFETCH(QString, heureSaisie);
    QFETCH(QString, minuteSaisie);
    QFETCH(QTime, temps);
    const RegleAlarme::Saisie s = RegleAlarme::valideSaisie(h, m, maintenant);
    QVERIFY(s.accepte);
    QCOMPARE(s.heure, heureSaisie);
    QCOMPARE(s.minute, minuteSaisie);
    QCOMPARE(s.temps, temps);
}

// The message is a title line followed by one line for each field out of range. The focus goes to
// the hour box whenever the hour is out of range, and otherwise to the minute box.
void TestAlarme::saisieRefusee_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Boite>("focus");
    const QString titre = QStringLiteral("Format d'heure incorrect\n");
    const QString heures = QStringLiteral("Heures : 0 -> 23\n");
    const QString minutes = QStringLiteral("Minutes : 0 -> 59\n");
    QTest::newRow("24") << "24"
                        << "10" << titre + heures << Boite::Heure;
    QTest::newRow("60") << "10"
                        << "60" << titre + minutes << Boite::Minute;
    QTest::newRow("24 et 60") << "24"
                              << "60" << titre + heures + minutes << Boite::Heure;
    QTest::newRow("24 et 0: l'heure en dernier") << "24"
                                                 << "0" << titre + heures << Boite::Heure;
    QTest::newRow("0 et 60: la minute en dernier") << ""
                                                   << "60" << titre + minutes << Boite::Minute;
    QTest::newRow("99 et 99") << "99"
                              << "99" << titre + heures + minutes << Boite::Heure;
}

// Uses the French messages so the expected texts match.
void TestAlarme::saisieRefusee()
{
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, message);
    QFETCH(Boite, focus);
    Messages messages;
    messages.getLangueFR();
    const RegleAlarme::Saisie s = RegleAlarme::valideSaisie(h, m, QTime(10, 0));
    QVERIFY(!s.accepte);
    QCOMPARE(RegleAlarme::messageHeureIncorrecte(messages, s), message);
    QCOMPARE(s.focus, focus);
}

// The passed separator joins the zero-padded hour, minute and second, and the text ends with a
// blank.
void TestAlarme::heureActuelle()
{
    Messages m;
    m.getLangueFR();
    QCOMPARE(RegleAlarme::texteHeureActuelle(m, QTime(9, 5, 7), QStringLiteral(".")),
             QStringLiteral("Il est actuellement 09.05.07 "));
}

// Under an hour the wait shows as minutes and zero-padded seconds. From an hour up it shows hours
// and zero-padded minutes, with the seconds dropped. demain is true when the time of day is not
// after the present, e.g. 18:00 to 06:30 is 12 h 30' with demain set.
void TestAlarme::tempsRestant_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("demain");
    QTest::newRow("00:10 vu de 23:55") << instant(23, 55) << "0"
                                       << "10"
                                       << "15' 00''" << true;
    QTest::newRow("23:57 vu de 23:55") << instant(23, 55) << "23"
                                       << "57"
                                       << "2' 00''" << false;
    QTest::newRow("une heure juste") << instant(13, 0) << "14"
                                     << "0"
                                     << "1 h 00'" << false;
    QTest::newRow("une heure moins une seconde") << instant(13, 0, 1) << "14"
                                                 << "0"
                                                 << "59' 59''" << false;
    QTest::newRow("4 min 7 s") << instant(8, 55, 53) << "9"
                               << "0"
                               << "4' 07''" << false;
    QTest::newRow("2 h 5 min") << instant(6, 55) << "9"
                               << "0"
                               << "2 h 05'" << false;
    QTest::newRow("la veille, plus tôt") << instant(18, 0) << "6"
                                         << "30"
                                         << "12 h 30'" << true;
    // The present minute is put back one: the longest wait there is.
    QTest::newRow("la minute présente") << instant(10, 0) << "10"
                                        << "0"
                                        << "23 h 59'" << true;
}

// Setting the alarm sends exactly one countdown text and starts the alarm's timer.
void TestAlarme::tempsRestant()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, attendu);
    QFETCH(bool, demain);
    Banc b(maintenant);
    QSignalSpy textes(&b.alarme, &Alarme::tempsRestant);
    b.regle(h, m);
    QVERIFY(b.alarme.enAttente());
    QCOMPARE(textes.size(), 1);
    QCOMPARE(textes.at(0).at(0).toString(), attendu);
    QCOMPARE(b.alarme.alarmeDemain(), demain);
    QVERIFY(b.alarme.timAlarme().isActive());
}

// 14:05 confirmed at 14:05:30 is 14:04: it rings the next day.
void TestAlarme::minuteActuelleSonneLeLendemain()
{
    Banc b(instant(14, 5, 30));
    b.regle(QStringLiteral("14"), QStringLiteral("05"));
    // Moved back one minute from 14:05, because 14:05 was confirmed during that minute.
    QCOMPARE(b.alarme.heureAlarme(), QTime(14, 4));
    // 14:05:30 to 14:04 the next day is 23 h 58 min 30 s; the seconds are dropped, not rounded.
    QCOMPARE(b.alarme.tempsRestantAlarme(), QStringLiteral("23 h 58'"));
    QVERIFY(b.alarme.alarmeDemain());
    // One second short of 14:04 on the next day: nothing may ring yet.
    b.horloge.regle(instant(14, 3, 59, QDate(2026, 3, 11)));
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 0);
    // The single second that reaches 14:04 rings it.
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
}

void TestAlarme::sonneUneFoisALHeure()
{
    Banc b(instant(7, 29, 58));
    b.regle(QStringLiteral("7"), QStringLiteral("30"));
    QSignalSpy effacee(&b.alarme, &Alarme::effacee);
    // A step at 07:29:58, before the alarm's time, must not ring.
    b.alarme.pas();
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 0);
    QVERIFY(b.son.joues.isEmpty());
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    // The ring reports the alarm's own minute, not a later clock reading. At exactly 07:30 it is
    // not late.
    QCOMPARE(b.sonneries.at(0).at(0).toDateTime(), instant(7, 30));
    QCOMPARE(b.sonneries.at(0).at(1).toBool(), false);
    QCOMPARE(b.son.joues, QStringList{QStringLiteral("/appli/Alarme.wav")});
    // Ringing clears the pending alarm: one effacee signal, and the timer stops.
    QCOMPARE(effacee.size(), 1);
    QVERIFY(!b.alarme.enAttente());
    QVERIFY(!b.alarme.timAlarme().isActive());
    // Three more seconds past the alarm's time give no second ring and no second sound.
    for (int i = 0; i < 3; ++i) {
        b.horloge.avance(1);
        b.alarme.pas();
    }
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.son.joues.size(), 1);
}

// The computer slept, or the program was busy, over the alarm's time.
void TestAlarme::sautDeLHorlogeSonneUneFois_data()
{
    // A clock two seconds past the alarm rings on time. Forty minutes, a night or two days past
    // ring once, marked late.
    QTest::addColumn<QDateTime>("reveil");
    QTest::addColumn<bool>("enRetard");
    QTest::newRow("deux secondes") << instant(14, 30, 2) << false;
    QTest::newRow("quarante minutes") << instant(15, 10) << true;
    QTest::newRow("après minuit") << instant(0, 20, 0, QDate(2026, 3, 11)) << true;
    QTest::newRow("deux jours") << instant(14, 40, 0, QDate(2026, 3, 12)) << true;
}

void TestAlarme::sautDeLHorlogeSonneUneFois()
{
    QFETCH(QDateTime, reveil);
    QFETCH(bool, enRetard);
    Banc b(instant(14, 0));
    b.regle(QStringLiteral("14"), QStringLiteral("30"));
    b.horloge.regle(reveil);
    b.alarme.pas();
    // One step after the jump rings once, however far the clock went.
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.sonneries.at(0).at(0).toDateTime(), instant(14, 30));
    QCOMPARE(b.sonneries.at(0).at(1).toBool(), enRetard);
    // A day later the alarm's time of day has come round again, but a rung alarm stays cleared.
    b.horloge.regle(reveil.addDays(1));
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.son.joues.size(), 1);
}

// The clock set back (a corrected clock): the alarm still rings at its
// time of day, once, and never waits a day or more.
void TestAlarme::horlogeReculeeSonneALHeure_data()
{
    // Each row gives the clock setting it moves back to, the countdown then shown, and the instant
    // that must ring. Moved back to 11:00 the day before, past 10:30, the wait runs through to
    // 10:30 on 10 March.
    QTest::addColumn<QDateTime>("recul");
    QTest::addColumn<QString>("compteARebours");
    QTest::addColumn<QDateTime>("sonnerie");
    const QDate veille(2026, 3, 9);
    QTest::newRow("un jour") << instant(10, 0, 0, veille) << "30' 00''"
                             << instant(10, 30, 0, veille);
    QTest::newRow("un jour, l'heure passée")
        << instant(11, 0, 0, veille) << "23 h 30'" << instant(10, 30);
    QTest::newRow("une heure") << instant(9, 0) << "1 h 30'" << instant(10, 30);
    // A week back at 10:29:30, the alarm rings 30 seconds later on that day.
    QTest::newRow("une semaine") << instant(10, 29, 30, QDate(2026, 3, 3)) << "0' 30''"
                                 << instant(10, 30, 0, QDate(2026, 3, 3));
}

// The alarm is set for 10:30 at 10:00 on 10 March before the clock moves back.
void TestAlarme::horlogeReculeeSonneALHeure()
{
    QFETCH(QDateTime, recul);
    QFETCH(QString, compteARebours);
    QFETCH(QDateTime, sonnerie);
    Banc b(instant(10, 0));
    QSignalSpy textes(&b.alarme, &Alarme::tempsRestant);
    b.regle(QStringLiteral("10"), QStringLiteral("30"));
    QCOMPARE(textes.last().at(0).toString(), QStringLiteral("30' 00''"));
    b.horloge.regle(recul);
    b.alarme.pas();
    QCOMPARE(textes.last().at(0).toString(), compteARebours);
    // One second before the expected ring, nothing rings.
    b.horloge.regle(sonnerie.addSecs(-1));
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 0);
    b.horloge.regle(sonnerie);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.sonneries.at(0).at(0).toDateTime(), sonnerie);
    QCOMPARE(b.sonneries.at(0).at(1).toBool(), false);
    // Once: not again when the clock comes back to the first day.
    b.horloge.regle(instant(10, 30));
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.son.joues.size(), 1);
}

// Paris moves its clocks at 01:00 UTC on 29 March 2026 (02:00 -> 03:00)
// and on 25 October 2026 (03:00 -> 02:00). The countdown is the real time
// left; a time the clock skips rings when the clock jumps past it, a time it
// reads twice rings at the first reading still to come.
void TestAlarme::changementDHeure_data()
{
    // Each row gives the setting instant, the entry, the countdown shown on setting, and the UTC
    // instant that must ring.
    QTest::addColumn<QDateTime>("reglage");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("compteARebours");
    QTest::addColumn<QDateTime>("sonnerie");
    // 01:00 CET.
    QTest::newRow("printemps, 03:30") << utc(3, 29, 0, 0) << "3"
                                      << "30"
                                      << "1 h 30'" << utc(3, 29, 1, 30);
    // At 01:00 CET, 02:30 does not exist that night. It rings at 01:00 UTC, the jump to 03:00
    // CEST, one real hour away.
    QTest::newRow("printemps, 02:30 sautée") << utc(3, 29, 0, 0) << "2"
                                             << "30"
                                             << "1 h 00'" << utc(3, 29, 1, 0);
    // 13:00 CET the day before.
    QTest::newRow("printemps, 02:30 sautée, la veille") << utc(3, 28, 12, 0) << "2"
                                                        << "30"
                                                        << "13 h 00'" << utc(3, 29, 1, 0);
    // 22:00 CET for 09:00 CEST.
    QTest::newRow("printemps, la veille au soir") << utc(3, 28, 21, 0) << "9"
                                                  << "0"
                                                  << "10 h 00'" << utc(3, 29, 7, 0);
    // 01:00 CEST.
    QTest::newRow("automne, 02:30 lue deux fois") << utc(10, 24, 23, 0) << "2"
                                                  << "30"
                                                  << "1 h 30'" << utc(10, 25, 0, 30);
    // From 01:00 CEST, 03:30 comes after the change back, as CET, which is 02:30 UTC: 3 h 30 of
    // real time.
    QTest::newRow("automne, 03:30") << utc(10, 24, 23, 0) << "3"
                                    << "30"
                                    << "3 h 30'" << utc(10, 25, 2, 30);
    // 02:45 CEST: 02:40 comes back as CET.
    QTest::newRow("automne, entre les deux lectures") << utc(10, 25, 0, 45) << "2"
                                                      << "40"
                                                      << "55' 00''" << utc(10, 25, 1, 40);
    // 02:45 CET: both readings are past.
    QTest::newRow("automne, après les deux lectures") << utc(10, 25, 1, 45) << "2"
                                                      << "40"
                                                      << "23 h 55'" << utc(10, 26, 1, 40);
    // 01:00 CEST for 00:30 CET: a day of 25 hours.
    QTest::newRow("automne, jour de 25 heures") << utc(10, 24, 23, 0) << "0"
                                                << "30"
                                                << "24 h 30'" << utc(10, 25, 23, 30);
    // 22:00 CEST for 09:00 CET.
    QTest::newRow("automne, la veille au soir") << utc(10, 24, 20, 0) << "9"
                                                << "0"
                                                << "12 h 00'" << utc(10, 25, 8, 0);
}

namespace {

// Sets the alarm at `reglage`, then steps one second before and at `sonnerie`.
void verifieChangementDHeure(const QDateTime& reglage, const QString& h, const QString& m,
                             const QString& compteARebours, const QDateTime& sonnerie)
{
    // The bench clock takes the setting's own time spec, either the Paris zone or local time, so
    // the change of hour happens on that clock.
    Banc b(reglage);
    QSignalSpy textes(&b.alarme, &Alarme::tempsRestant);
    b.regle(h, m);
    QCOMPARE(textes.last().at(0).toString(), compteARebours);
    // Adds the real seconds to the setting instant instead of using sonnerie, so the clock keeps
    // the setting's time spec, one second before the ring.
    b.horloge.regle(reglage.addSecs(reglage.secsTo(sonnerie) - 1));
    b.alarme.pas();
    // One real second is left, even when the clock reading jumps across a change of hour.
    QCOMPARE(textes.last().at(0).toString(), QStringLiteral("0' 01''"));
    QCOMPARE(b.sonneries.size(), 0);
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    // Compared as UTC instants, because the ring is reported in the bench clock's zone.
    QCOMPARE(b.sonneries.at(0).at(0).toDateTime().toUTC(), sonnerie.toUTC());
    QCOMPARE(b.sonneries.at(0).at(1).toBool(), false);
}

} // namespace

void TestAlarme::changementDHeure()
{
    QFETCH(QDateTime, reglage);
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, compteARebours);
    QFETCH(QDateTime, sonnerie);
    // Without zone data the rows would not describe Paris, so the test stops here instead.
    QVERIFY(paris().isValid());
    // The clock runs in the Paris zone itself, whatever the process's zone is.
    verifieChangementDHeure(reglage.toTimeZone(paris()), h, m, compteARebours, sonnerie);
}

void TestAlarme::changementDHeureHorlogeLocale_data()
{
    // The same rows, run on a local-time clock.
    changementDHeure_data();
}

// The same, on a clock in the process's own time zone.
void TestAlarme::changementDHeureHorlogeLocale()
{
    QFETCH(QDateTime, reglage);
    QFETCH(QString, h);
    QFETCH(QString, m);
    QFETCH(QString, compteARebours);
    QFETCH(QDateTime, sonnerie);
    // Paris stays the process zone until this function returns, after the whole check has run.
    const FuseauLocal fuseau("Europe/Paris");
    // Confirms that the TZ change took effect: local time must have Paris's offset at the setting
    // instant.
    QCOMPARE(reglage.toLocalTime().offsetFromUtc(), paris().offsetFromUtc(reglage));
    verifieChangementDHeure(reglage.toLocalTime(), h, m, compteARebours, sonnerie);
}

// Setting sends one text and each step one more, so three steps give four texts. The second
// argument flips each time, and at 10:00:03 the wait for 11:00 is 59' 57''.
void TestAlarme::pointsClignotent()
{
    Banc b(instant(10, 0));
    QSignalSpy textes(&b.alarme, &Alarme::tempsRestant);
    b.regle(QStringLiteral("11"), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) {
        b.horloge.avance(1);
        b.alarme.pas();
    }
    QCOMPARE(textes.size(), 4);
    for (int i = 1; i < textes.size(); ++i)
        QVERIFY(textes.at(i).at(1).toBool() != textes.at(i - 1).at(1).toBool());
    QCOMPARE(textes.last().at(0).toString(), QStringLiteral("59' 57''"));
}

// The user cancels the pending alarm: nothing rings at its time.
void TestAlarme::annulation()
{
    Banc b(instant(10, 0));
    b.regle(QStringLiteral("10"), QStringLiteral("1"));
    // finAlarme clears the pending alarm and stops its timer.
    b.alarme.finAlarme();
    QVERIFY(!b.alarme.enAttente());
    QVERIFY(!b.alarme.timAlarme().isActive());
    // Two minutes covers 10:01, so the alarm would ring here if it were still set.
    b.horloge.avance(120);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 0);
    // The texts stay for the next opening of the dialog.
    QCOMPARE(b.alarme.heureSaisie, QStringLiteral("10"));
    QCOMPARE(b.alarme.minuteSaisie, QStringLiteral("1"));
}

void TestAlarme::rechargementRelanceLaMinuterie()
{
    Banc b(instant(10, 0));
    // relance with no alarm set leaves the timer stopped.
    b.alarme.relance();
    QVERIFY(!b.alarme.timAlarme().isActive());
    b.regle(QStringLiteral("12"), QStringLiteral("0"));
    // With a pending alarm, relance starts the timer again and keeps the time of 12:00.
    b.alarme.relance();
    QVERIFY(b.alarme.timAlarme().isActive());
    QCOMPARE(b.alarme.heureAlarme(), QTime(12, 0));
}

QTEST_GUILESS_MAIN(TestAlarme)
#include "tst_Alarme.moc"
