// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window and the real notification service on a private
// session bus: what reaches the desktop at start, at the day change, ahead
// of time and after days away, and where it goes without a server.
#include "ServeurNotifications.h"
#include "gui/main/EssaiFenetre.h"
#include "platform/real/NotificationsReelles.h"
#include "prefs/Reglages.h"

namespace {

// As the program names them: its icon in the theme, its desktop entry.
const QString kIcone = QStringLiteral("nuvaldo");
const QString kEntree = QStringLiteral("org.example.nuvaldo");
// As the program keeps it, sorted.
const QStringList kFichier{"14/07 - <b>Fête</b> & feu d'artifice", "14/07 - Zoé", "16/07 - Seize"};

// A notification as the stand-in server writes it: title, then the body
// with its lines parted by "|".
QStringList titreCorps(const QStringList& champs)
{
    return {champs.value(3), champs.value(4)};
}

// The program's settings of `e`, before it starts or after it stopped.
Reglages reglages(const EssaiFenetre& e)
{
    return Reglages(e.pt.dossiers.dossierConfiguration());
}

// The main window at `maintenant` with the real notification service and
// the reminders of kFichier.
struct Bureau
{
    explicit Bureau(const QDateTime& maintenant)
        : e(maintenant, QLocale(QLocale::French, QLocale::France), &n)
    {
        e.ecritRappels(kFichier);
    }

    NotificationsReelles n{kIcone};
    EssaiFenetre e;
};

} // namespace

class TestNotificationsBureau : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void auDemarrageUneFoisParJour();
    void auChangementDeJour();
    void avance();
    void joursManques();
    void sansServeur_data();
    void sansServeur();
    void actionMontreLaFenetre();
};

void TestNotificationsBureau::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("no private session bus");
    QGuiApplication::setDesktopFileName(kEntree);
}

void TestNotificationsBureau::auDemarrageUneFoisParJour()
{
    Serveur s({QStringLiteral("body")});
    QVERIFY(s.pret);
    Bureau b(EssaiFenetre::le(2026, 7, 14));
    EssaiFenetre& e = b.e;
    QVERIFY(e.demarre());
    const QStringList champs = s.recue();
    QCOMPARE(titreCorps(champs),
             (QStringList{"Mardi 14 juillet 2026", "<b>Fête</b> & feu d'artifice|Zoé"}));
    QCOMPARE(champs.value(2), kIcone);
    QCOMPARE(champs.value(6), kEntree);
    // One action, the default one, which shows the window.
    QVERIFY(champs.value(5).startsWith(u"default,"));

    // Started again the same day with one more reminder: only that one.
    e.fenetre.reset();
    e.ecritRappels(kFichier + QStringList{"14/07 - Ajouté à midi"});
    e.pt.horloge.avance(2 * 3600);
    QVERIFY(e.demarre());
    QCOMPARE(titreCorps(s.recue()), (QStringList{"Mardi 14 juillet 2026", "Ajouté à midi"}));
}

void TestNotificationsBureau::auChangementDeJour()
{
    Serveur s({QStringLiteral("body")});
    QVERIFY(s.pret);
    Bureau b(EssaiFenetre::le(2026, 7, 13, 23, 59));
    EssaiFenetre& e = b.e;
    QVERIFY(e.demarre());
    // Nothing on the 13th; the first notification is the 14th's.
    e.pt.horloge.regle(EssaiFenetre::le(2026, 7, 14, 0, 0).addSecs(30));
    e.fenetre->tic();
    QCOMPARE(titreCorps(s.recue()),
             (QStringList{"Mardi 14 juillet 2026", "<b>Fête</b> & feu d'artifice|Zoé"}));
    QCOMPARE(reglages(e).dernierJour(), QDate(2026, 7, 14));
}

void TestNotificationsBureau::avance()
{
    Serveur s({QStringLiteral("body")});
    QVERIFY(s.pret);
    Bureau b(EssaiFenetre::le(2026, 7, 13));
    EssaiFenetre& e = b.e;
    reglages(e).ecritJoursAvance(3);
    QVERIFY(e.demarre());
    QCOMPARE(titreCorps(s.recue()),
             (QStringList{"Lundi 13 juillet 2026",
                          "Bientôt :|Mardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice (demain)|"
                          "Mardi 14 juillet 2026 : Zoé (demain)|"
                          "Jeudi 16 juillet 2026 : Seize (dans 3 jours)"}));
}

void TestNotificationsBureau::joursManques()
{
    Serveur s({QStringLiteral("body")});
    QVERIFY(s.pret);
    Bureau b(EssaiFenetre::le(2026, 7, 17));
    EssaiFenetre& e = b.e;
    e.ecritRappels(kFichier + QStringList{"17/07 - Dix-sept"});
    // Last run on the 12th: the 13th to the 16th were missed.
    reglages(e).ecritDernierJour(QDate(2026, 7, 12));
    QVERIFY(e.demarre());
    QCOMPARE(titreCorps(s.recue()),
             (QStringList{"Depuis votre dernière visite",
                          "Mardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice|"
                          "Mardi 14 juillet 2026 : Zoé|"
                          "Jeudi 16 juillet 2026 : Seize"}));
    const QStringList duJour = s.recue();
    QCOMPARE(titreCorps(duJour), (QStringList{"Vendredi 17 juillet 2026", "Dix-sept"}));
    // Its own notification, not in place of the days missed.
    QCOMPARE(duJour.value(1), QStringLiteral("0"));
    QVERIFY(e.pt.dialogues.boites.isEmpty());
    QCOMPARE(reglages(e).dernierJour(), QDate(2026, 7, 17));
}

void TestNotificationsBureau::sansServeur_data()
{
    QTest::addColumn<bool>("icone");
    QTest::newRow("le message de l'icône") << true;
    QTest::newRow("ni serveur ni icône") << false;
}

// No server on the bus: today's reminders in the tray icon's message, the
// days missed in a box; without an icon, the window alone shows today's.
void TestNotificationsBureau::sansServeur()
{
    QFETCH(bool, icone);
    Bureau b(EssaiFenetre::le(2026, 7, 16));
    EssaiFenetre& e = b.e;
    e.pt.icone.avecMessages = icone;
    reglages(e).ecritDernierJour(QDate(2026, 7, 13));
    QVERIFY(e.demarre());
    QTRY_COMPARE(e.pt.dialogues.boites.size(), 1);
    QCOMPARE(e.pt.dialogues.boites.first().titre, QStringLiteral("Depuis votre dernière visite"));
    QCOMPARE(e.pt.dialogues.boites.first().texte,
             QStringLiteral("Mardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice\n"
                            "Mardi 14 juillet 2026 : Zoé"));
    QCOMPARE(e.pt.icone.messages,
             icone ? QStringList{"Jeudi 16 juillet 2026|Seize"} : QStringList());
    // What went nowhere is not taken as said: a later start that day tries again.
    QCOMPARE(reglages(e).annoncesDuJour(QDate(2026, 7, 16)).size(), icone ? 1 : 0);
}

void TestNotificationsBureau::actionMontreLaFenetre()
{
    Bureau b(EssaiFenetre::le(2026, 7, 14));
    EssaiFenetre& e = b.e;
    QVERIFY(e.demarre());
    e.clic("cmdMask");
    QTRY_VERIFY(!e.fenetre->isVisible());
    QVERIFY(b.n.actionChoisie);
    b.n.actionChoisie();
    QTRY_VERIFY(e.fenetre->isVisible());
    e.clic("cmdMask");
    QTRY_VERIFY(!e.fenetre->isVisible());
    Q_EMIT e.pt.icone.messageClique();
    QTRY_VERIFY(e.fenetre->isVisible());
}

QTEST_MAIN(TestNotificationsBureau)
#include "tst_notificationsbureau.moc"
