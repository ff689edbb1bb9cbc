#include "alarm/Alarme.h"
#include "alarm/RegleAlarme.h"
#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/test/HorlogeTest.h"
#include "platform/test/SonTest.h"

#include <QSignalSpy>
#include <QTest>

using RegleAlarme::Boite;

namespace {

QDateTime instant(int h, int m, int s = 0, QDate jour = QDate(2026, 3, 10))
{
    return QDateTime(jour, QTime(h, m, s));
}

struct Banc
{
    explicit Banc(QDateTime maintenant) : horloge(std::move(maintenant))
    {
        chemins.dossierAppli = QStringLiteral("/appli/");
    }

    // Sets the alarm as the dialog's OK button does.
    void regle(const QString& h, const QString& m)
    {
        const RegleAlarme::Saisie s = RegleAlarme::valideSaisie(h, m, horloge.maintenant().time());
        QVERIFY(s.accepte);
        alarme.regle(s.temps, s.heure, s.minute);
    }

    HorlogeTest horloge;
    SonTest son;
    Chemins chemins;
    Alarme alarme{horloge, son, chemins};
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
    void pointsClignotent();
    void annulation();
    void rechargementRelanceLaMinuterie();
};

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

void TestAlarme::heureActuelle()
{
    Messages m;
    m.getLangueFR();
    QCOMPARE(RegleAlarme::texteHeureActuelle(m, QTime(9, 5, 7), QStringLiteral(".")),
             QStringLiteral("Il est actuellement 09.05.07 "));
}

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
}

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
    QCOMPARE(b.alarme.heureAlarme(), QTime(14, 4));
    QCOMPARE(b.alarme.tempsRestantAlarme(), QStringLiteral("23 h 58'"));
    QVERIFY(b.alarme.alarmeDemain());
    b.horloge.regle(instant(14, 3, 59, QDate(2026, 3, 11)));
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 0);
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
}

void TestAlarme::sonneUneFoisALHeure()
{
    Banc b(instant(7, 29, 58));
    b.regle(QStringLiteral("7"), QStringLiteral("30"));
    QSignalSpy effacee(&b.alarme, &Alarme::effacee);
    b.alarme.pas();
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 0);
    QVERIFY(b.son.joues.isEmpty());
    b.horloge.avance(1);
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.sonneries.at(0).at(0).toDateTime(), instant(7, 30));
    QCOMPARE(b.sonneries.at(0).at(1).toBool(), false);
    QCOMPARE(b.son.joues, QStringList{QStringLiteral("/appli/Alarme.wav")});
    QCOMPARE(effacee.size(), 1);
    QVERIFY(!b.alarme.enAttente());
    QVERIFY(!b.alarme.timAlarme().isActive());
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
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.sonneries.at(0).at(0).toDateTime(), instant(14, 30));
    QCOMPARE(b.sonneries.at(0).at(1).toBool(), enRetard);
    b.horloge.regle(reveil.addDays(1));
    b.alarme.pas();
    QCOMPARE(b.sonneries.size(), 1);
    QCOMPARE(b.son.joues.size(), 1);
}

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
    b.alarme.finAlarme();
    QVERIFY(!b.alarme.enAttente());
    QVERIFY(!b.alarme.timAlarme().isActive());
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
    b.alarme.relance();
    QVERIFY(!b.alarme.timAlarme().isActive());
    b.regle(QStringLiteral("12"), QStringLiteral("0"));
    b.alarme.relance();
    QVERIFY(b.alarme.timAlarme().isActive());
    QCOMPARE(b.alarme.heureAlarme(), QTime(12, 0));
}

QTEST_GUILESS_MAIN(TestAlarme)
#include "tst_Alarme.moc"
