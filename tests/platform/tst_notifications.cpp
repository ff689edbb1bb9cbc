// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real notification service on a private session bus, against a
// stand-in server started for each case.
#include "ServeurNotifications.h"
#include "platform/real/NotificationsReelles.h"

#include <QCoreApplication>
#include <QTest>

// Each case that needs a server builds its own Serveur with the capabilities it should advertise,
// so nothing carries over from one case to the next, and Serveur::pret must hold before anything
// is sent.
class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sansServeur();
    void corps_data();
    void corps();
    void remplaceLaPrecedente();
    void chaqueSorteASaPlace();
    void action();
};

void TestNotifications::initTestCase()
{
    // Every received notification carries this application name as its first field, as the
    // expected list in corps shows.
    QCoreApplication::setApplicationName(QStringLiteral("Nuvaldo"));
    // A skip in initTestCase skips every case, since all of them need a private session bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("no private session bus");
}

void TestNotifications::sansServeur()
{
    // No Serveur exists in this case, so nothing answers on the bus and notifie must return false.
    NotificationsReelles n(QStringLiteral("org.example.nuvaldo"));
    QVERIFY(
        !n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Titre"), QStringLiteral("Corps")));
}

void TestNotifications::corps_data()
{
    QTest::addColumn<QStringList>("capacites");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<QString>("recu");
    QTest::newRow("texte seul, tel quel") << QStringList{"body"} << "<b>Paul</b> & Léa"
                                          << "<b>Paul</b> & Léa";
    // A server that reads markup must show the characters, not bold.
    QTest::newRow("serveur à balises") << QStringList{"body", "body-markup"} << "<b>Paul</b> & Léa"
                                       << "&lt;b&gt;Paul&lt;/b&gt; &amp; Léa";
    // A line break in the body comes back as "|", the way received bodies show their lines.
    QTest::newRow("deux lignes") << QStringList{"body"} << "Un\nDeux"
                                 << "Un|Deux";
}

void TestNotifications::corps()
{
    QFETCH(QStringList, capacites);
    QFETCH(QString, corps);
    QFETCH(QString, recu);
    Serveur s(capacites);
    QVERIFY(s.pret);
    NotificationsReelles n(QStringLiteral("org.example.nuvaldo"));
    QVERIFY(n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Dimanche 13 décembre 2026"),
                      corps));
    // recue() gives the next notification received as a list of fields: the second is 0 here, the
    // fourth the title and the fifth the body, and the third and seventh both carry the name given
    // to the constructor.
    const QStringList champs = s.recue();
    QCOMPARE(champs,
             (QStringList{"Nuvaldo", "0", "org.example.nuvaldo", "Dimanche 13 décembre 2026", recu,
                          "default,Nuvaldo", "org.example.nuvaldo", "-1"}));
}

void TestNotifications::remplaceLaPrecedente()
{
    Serveur s({QStringLiteral("body")});
    QVERIFY(s.pret);
    NotificationsReelles n(QStringLiteral("org.example.nuvaldo"));
    QVERIFY(n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Un"), QStringLiteral("a")));
    QVERIFY(n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Deux"), QStringLiteral("b")));
    // Two notifications of the same Sorte: the first goes out with 0 in the second field and the
    // next with 7, so the second replaces the first instead of being added.
    QCOMPARE(s.recue().value(1), QStringLiteral("0"));
    QCOMPARE(s.recue().value(1), QStringLiteral("7"));
}

// The days missed and today's reminders stand side by side.
void TestNotifications::chaqueSorteASaPlace()
{
    Serveur s({QStringLiteral("body")});
    QVERIFY(s.pret);
    NotificationsReelles n(QStringLiteral("org.example.nuvaldo"));
    QVERIFY(n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Un"), QStringLiteral("a")));
    QVERIFY(n.notifie(Notifications::Sorte::DepuisDerniereVisite, QStringLiteral("Deux"),
                      QStringLiteral("b")));
    QVERIFY(n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Trois"), QStringLiteral("c")));
    // Only a DuJour notification takes the place of the earlier DuJour one: the
    // DepuisDerniereVisite notification still goes out with 0, while the third, DuJour again,
    // carries 7.
    QCOMPARE(s.recue().value(1), QStringLiteral("0"));
    QCOMPARE(s.recue().value(1), QStringLiteral("0"));
    QCOMPARE(s.recue().value(1), QStringLiteral("7"));
}

void TestNotifications::action()
{
    // The "clic" entry is all that sets this server apart from the others; with it, the callback
    // in actionChoisie must run exactly once.
    Serveur s({QStringLiteral("body"), QStringLiteral("clic")});
    QVERIFY(s.pret);
    NotificationsReelles n(QStringLiteral("org.example.nuvaldo"));
    int choix = 0;
    n.actionChoisie = [&choix] { ++choix; };
    QVERIFY(
        n.notifie(Notifications::Sorte::DuJour, QStringLiteral("Titre"), QStringLiteral("Corps")));
    // The callback may only arrive after notifie returns, so the count is polled rather than read
    // at once.
    QTRY_COMPARE(choix, 1);
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
