// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AttenteFenetre.h"
#include "HoteVuesTest.h"
#include "gui/editing/Banc.h"
#include "gui/views/frm7jours.h"
#include "prefs/Preferences.h"
#include "views/EtatVues.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {

// The 8-day list of a started program, today 1 March 2014 (a Saturday).
struct Liste
{
    // Tests the seven-day list window. Each case builds a Liste: its Banc supplies the program
    // state, its EtatVues holds the view flags and its HoteVuesTest records the host calls. The
    // case then calls ouvre and checks the list rows, those flags, the recorded calls and the
    // message boxes. The constructor pins today to 1 March 2014 and sets the start index and this
    // year's holiday dates before any test opens the window. Closing by the X label, by Escape or
    // by close() must each end in a single septJoursChange(false).
    explicit Liste(const QStringList& lignes, int prochain = 1) : banc(lignes)
    {
        banc.p.dateDuJour = QDate(2014, 3, 1);
        banc.p.navigation.indexProchainAuDemarrage = prochain;
        banc.p.fetesAnneeCourante.changementHeure = QDate(1899, 12, 30);
        banc.p.fetesAnneeCourante.feteDesMeres = QDate(2014, 5, 25);
    }

    // Found by object name on each call rather than kept.
    QListWidget* lisNext() { return f.findChild<QListWidget*>(QStringLiteral("lisNext")); }
    // Texts of all rows in display order, day headings and separator rows included, as the user
    // sees them.
    QStringList lignes()
    {
        QStringList l;
        for (int i = 0; i < lisNext()->count(); ++i)
            l.append(lisNext()->item(i)->text());
        return l;
    }
    // Message boxes the view asked banc's dialogues to show, in order; tests check their count,
    // text, title and icon.
    QList<DialoguesTest::Boite>& boites() { return banc.pt.dialogues.boites; }

    Banc banc;
    EtatVues etat;
    HoteVuesTest hote;
    // Declared last because members are built in declaration order and the view receives banc.p,
    // etat and hote in its constructor.
    frm7jours f{banc.p, etat, hote};
};

// Name a screen reader would speak for o, or an empty string when Qt gives it no accessible
// interface.
QString nomAccessible(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

} // namespace

class TestFrm7jours : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void vide_data();
    void vide();
    void chkStartOK_data();
    void chkStartOK();
    void fermeture_data();
    void fermeture();
};

void TestFrm7jours::ouverture()
{
    // Four reminders from today to 10 March with start index 2. The expected rows hold only 3 and
    // 9 March, each as a day heading, its text and a 100-'=' separator, so today's line and the 10
    // March line are left out.
    Liste l({QStringLiteral("01/03 - Aujourd'hui"), QStringLiteral("03/03 - Paul & Marie"),
             QStringLiteral("09/03 - Huit"), QStringLiteral("10/03 - Neuf")},
            2);
    l.f.ouvre();
    QVERIFY(QTest::qWaitForWindowExposed(&l.f, kAttenteGestionnaire));
    const QString sep(100, u'=');
    QCOMPARE(l.lignes(),
             (QStringList{"Lundi 3 : ", "Paul & Marie", sep, "Dimanche 9 : ", "Huit", sep}));
    QCOMPARE(l.f.windowTitle(), QStringLiteral("Rappel des 7 prochains jours"));
    // Showing a non-empty list marks the seven-day view as loaded and tells the host once, with no
    // message box.
    QVERIFY(l.etat.septJoursCharge);
    QCOMPARE(l.hote.appels, QStringList{QStringLiteral("septJoursChange(true)")});
    QVERIFY(l.boites().isEmpty());
    // Against the main window's left edge, at its top.
    const QRect ecran = l.f.screen()->geometry();
    // Worked case on a 1024-pixel-wide screen: 1024 − 343 = 681, so the frame's last column is
    // 680, one left of the main window's x of 681. QTRY_ waits for the window manager to settle
    // the frame.
    QTRY_COMPARE_WITH_TIMEOUT(l.f.frameGeometry().right() + 1,
                              ecran.width() - l.hote.principale.width(), kAttenteGestionnaire);
    QTRY_COMPARE_WITH_TIMEOUT(l.f.frameGeometry().top(), l.hote.principale.top(),
                              kAttenteGestionnaire);
    // What a screen reader reads.
    QCOMPARE(nomAccessible(l.f.findChild<QLabel*>(QStringLiteral("etiClose"))),
             QStringLiteral("Fermer"));
    // The tooltip keeps its padding blanks, while the accessible name checked above is the bare
    // word.
    QCOMPARE(l.f.findChild<QLabel*>(QStringLiteral("etiClose"))->toolTip(),
             QStringLiteral(" Fermer "));
    // Rows are also read through the accessibility tree, where day headings count as entries too.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(l.lisNext());
    QVERIFY(liste);
    QStringList lus;
    for (int i = 0; i < liste->childCount(); ++i)
        lus.append(liste->child(i)->text(QAccessible::Name));
    QVERIFY2(lus.contains(QStringLiteral("Paul & Marie")), qPrintable(lus.join(u'|')));
    QVERIFY(lus.contains(QStringLiteral("Dimanche 9 : ")));
}

void TestFrm7jours::vide_data()
{
    // demarrage chooses whether the window is opened while the program is still loading.
    QTest::addColumn<bool>("demarrage");
    QTest::newRow("sur l'icône: le message") << false;
    QTest::newRow("au démarrage: rien") << true;
}

void TestFrm7jours::vide()
{
    QFETCH(bool, demarrage);
    // The next reminder is 20 days away.
    Liste l({QStringLiteral("21/03 - Printemps")});
    l.banc.p.chargementEnCours = demarrage;
    l.f.ouvre();
    // With no reminder in range the view never shows and neither EtatVues flag is set, yet the
    // host still gets septJoursChange(false).
    QVERIFY(!l.f.isVisible());
    QVERIFY(!l.etat.septJoursNonVide);
    QVERIFY(!l.etat.septJoursCharge);
    QCOMPARE(l.hote.appels, QStringList{QStringLiteral("septJoursChange(false)")});
    // During loading the empty list stays silent; opened from the icon, it gives the user one
    // information box.
    if (demarrage) {
        QVERIFY(l.boites().isEmpty());
        return;
    }
    QCOMPARE(l.boites().size(), 1);
    QCOMPARE(l.boites()[0].texte, QStringLiteral("Aucun rappel dans les 7 prochains jours"));
    QCOMPARE(l.boites()[0].titre, QStringLiteral("Information"));
    QCOMPARE(l.boites()[0].icone, Dialogues::Icone::Information);
}

void TestFrm7jours::chkStartOK_data()
{
    // avant is the option value applied before opening, apres the value expected after one click,
    // and messages the number of boxes expected.
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("apres");
    QTest::addColumn<int>("messages");
    QTest::newRow("décoché: message et 0") << 1 << 0 << 1;
    QTest::newRow("coché: 1 sans message") << 0 << 1 << 0;
}

void TestFrm7jours::chkStartOK()
{
    QFETCH(int, avant);
    QFETCH(int, apres);
    QFETCH(int, messages);
    Liste l({QStringLiteral("03/03 - Lundi")});
    // Applied before ouvre, so the box's initial state follows avant, as the next comparison
    // checks.
    appliqueOption(l.banc.p.prefs, l.banc.p.options, avant, Option::k7Jours, true);
    l.f.ouvre();
    QVERIFY(QTest::qWaitForWindowExposed(&l.f, kAttenteGestionnaire));
    auto* chk = l.f.findChild<QCheckBox*>(QStringLiteral("chkStartOK"));
    QCOMPARE(chk->isChecked(), avant == 1);
    QCOMPARE(chk->text(), QStringLiteral("Afficher cette liste au démarrage"));
    // One click toggles the box. The new value must reach both preference slot 1 and
    // options.afficher7Jours, and only unchecking warns the user.
    QTest::mouseClick(chk, Qt::LeftButton);
    QCOMPARE(l.banc.p.prefs.lit(1).valeur, apres);
    QCOMPARE(l.banc.p.options.afficher7Jours, apres == 1);
    QCOMPARE(l.boites().size(), messages);
    if (messages)
        QCOMPARE(
            l.boites()[0].texte,
            QStringLiteral("Cette liste ne s'affichera plus au démarrage du programme. "
                           "Cliquer sur l'icône de la loupe pour l'afficher ou la masquer.. "));
}

void TestFrm7jours::fermeture_data()
{
    // geste names how the window is closed: the X label, the Escape key, or close() as from the
    // title-bar button.
    QTest::addColumn<QString>("geste");
    QTest::newRow("X") << "etiClose";
    QTest::newRow("Échap") << "Escape";
    QTest::newRow("case de fermeture") << "close";
}

void TestFrm7jours::fermeture()
{
    QFETCH(QString, geste);
    Liste l({QStringLiteral("03/03 - Lundi")});
    l.f.ouvre();
    // Waits for activation and not just exposure, so that the Escape key reaches the window.
    QVERIFY(QTest::qWaitForWindowActive(&l.f, kAttenteGestionnaire));
    // Drops the septJoursChange(true) sent on opening, so only the closing call is compared.
    l.hote.appels.clear();
    if (geste == u"etiClose")
        QTest::mouseClick(l.f.findChild<QLabel*>(QStringLiteral("etiClose")), Qt::LeftButton);
    else if (geste == u"Escape")
        QTest::keyClick(l.lisNext(), Qt::Key_Escape);
    else
        l.f.close();
    // Every gesture ends the same way: the window is hidden, no longer loaded, and one
    // septJoursChange(false) is sent.
    QVERIFY(!l.f.isVisible());
    QVERIFY(!l.etat.septJoursCharge);
    QCOMPARE(l.hote.appels, QStringList{QStringLiteral("septJoursChange(false)")});
}

QTEST_MAIN(TestFrm7jours)
#include "tst_frm7jours.moc"
