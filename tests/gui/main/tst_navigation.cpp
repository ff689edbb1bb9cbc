// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiFenetre.h"

#include <QApplication>
#include <QMenu>

// Today's reminders and the framed next reminder of the main window, driven
// through its buttons and keys.
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void avantEtArriere();
    void cadre_data();
    void cadre();
    void rappelsDuJour_data();
    void rappelsDuJour();
    void alerteHuitRappelsUneFois();
    void effacement_data();
    void effacement();
    void dernierRappelEfface();
    void confirmationParLaFenetreDediee();
    void menuContextuel_data();
    void menuContextuel();
    void retourDeLAjout_data();
    void retourDeLAjout();

private:
    // Expected look of the main window at one step. It holds the texts of the date line, the frame
    // and the step counter, and whether the next, previous and today buttons are enabled.
    struct Etat
    {
        QString etiNext;
        QString etiRappel2;
        QString etiNum;
        bool suivant;
        bool precedent;
        bool aujourdhui;
    };
    static void verifie(const EssaiFenetre& e, const Etat& attendu);
};

// Compares each field of attendu with the live window. A failing QCOMPARE returns from this helper
// and marks the test failed, but the caller keeps running.
void TestNavigation::verifie(const EssaiFenetre& e, const Etat& attendu)
{
    QCOMPARE(e.texte("etiNext"), attendu.etiNext);
    QCOMPARE(e.texte("etiRappel2"), attendu.etiRappel2);
    QCOMPARE(e.texte("etiNum"), attendu.etiNum);
    QCOMPARE(e.bouton("cmdNext")->isEnabled(), attendu.suivant);
    QCOMPARE(e.bouton("cmdPrev")->isEnabled(), attendu.precedent);
    QCOMPARE(e.bouton("cmdRefresh")->isEnabled(), attendu.aujourdhui);
}

void TestNavigation::avantEtArriere()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"10/03 - Printemps", "20/06 - Été"});
    QVERIFY(e.demarre());

    // From 15 March 2014 the next reminder is 20 June: 16 days left in March, 30 in April, 31 in
    // May and 20 in June make 97. The today button is off because the frame already shows the next
    // reminder.
    const Etat depart{"Prochain rappel : vendredi 20 juin 2014",
                      "Été\ndans 97 jours",
                      "1 / 2",
                      true,
                      true,
                      false};
    verifie(e, depart);

    // Forward passes the year's end: 10 March of next year, the last step.
    e.clic("cmdNext");
    // 15 March 2014 to 15 March 2015 is 365 days, less 5 for 10 March, which gives 360. With two
    // reminders this is the last forward step, so next is off.
    const Etat bout{"Rappel suivant : mardi 10 mars 2015",
                    "Printemps\ndans 360 jours",
                    "2 / 2",
                    false,
                    true,
                    true};
    verifie(e, bout);
    // PageUp steps forward, so at the last step it changes nothing.
    e.touche(Qt::Key_PageUp);
    verifie(e, bout);

    // Home goes straight back to the next reminder from any step.
    e.touche(Qt::Key_Home);
    verifie(e, depart);

    // Back from the start: 10 March this year, then 20 June last year.
    e.clic("cmdPrev");
    // Steps back are counted negative: -1 is 10 March 2014, five days ago.
    verifie(e, {"Rappel précédent : lundi 10 mars 2014", "Printemps\nil y a 5 jours", "-1", true,
                true, true});
    // PageDown steps back. The second step back reaches 20 June 2013, 268 days earlier, and
    // disables previous.
    e.touche(Qt::Key_PageDown);
    const Etat fond{
        "Rappel précédent : jeudi 20 juin 2013", "Été\nil y a 268 jours", "-2", true, false, true};
    verifie(e, fond);
    e.touche(Qt::Key_PageDown);
    verifie(e, fond);

    // A step forward from behind stays on the past side.
    e.clic("cmdNext");
    // Moving forward from -2 gives -1 again, headed "Rappel du" instead of "Rappel précédent".
    verifie(e,
            {"Rappel du lundi 10 mars 2014", "Printemps\nil y a 5 jours", "-1", true, true, true});

    // The today button restores the start state and puts the focus on cmdMask.
    e.clic("cmdRefresh");
    verifie(e, depart);
    QCOMPARE(QApplication::focusWidget(), e.bouton("cmdMask"));
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestNavigation::cadre_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("pasEnArriere");
    QTest::addColumn<QString>("etiNext");
    QTest::addColumn<QString>("etiRappel2");
    QTest::addColumn<bool>("suivant");

    // A single reminder falling today is next due a year later, and there is nothing further to
    // step to.
    QTest::newRow("seul rappel, aujourd'hui: un an plus tard")
        << EssaiFenetre::le(2014, 3, 15) << QStringList{"15/03 - Anniversaire de Paul"} << 0
        << "Prochain rappel : dimanche 15 mars 2015"
        << "Anniversaire de Paul\ndans 365 jours" << false;
    // In 2015 the 29 February reminder is shown on 1 March, 28 days after 1 February.
    QTest::newRow("29 février d'une année commune")
        << EssaiFenetre::le(2015, 2, 1) << QStringList{"29/02 - Bissextile"} << 0
        << "Prochain rappel : dimanche 1er mars 2015"
        << "Bissextile\ndans 28 jours" << false;
    // One day ahead, the frame reads "Demain" instead of a day count. A second reminder keeps next
    // enabled.
    QTest::newRow("demain") << EssaiFenetre::le(2015, 2, 28)
                            << QStringList{"29/02 - Bissextile", "10/05 - Mai"} << 0
                            << "Prochain rappel : dimanche 1er mars 2015"
                            << "Demain : Bissextile" << true;
    // One step back from 15 March reaches the day before, shown with "Hier".
    QTest::newRow("hier, en arrière")
        << EssaiFenetre::le(2014, 3, 15) << QStringList{"14/03 - Pi", "20/06 - Été"} << 1
        << "Rappel précédent : vendredi 14 mars 2014"
        << "Hier : Pi" << true;
    // A reminder on today itself is reached by one step back; it is not shown as the next one.
    QTest::newRow("aujourd'hui, en arrière")
        << EssaiFenetre::le(2014, 3, 15) << QStringList{"15/03 - Ides", "20/06 - Été"} << 1
        << "Rappel précédent : samedi 15 mars 2014"
        << "Ides aujourd'hui" << true;
    // Long weekday and month names check that the date line still fits.
    QTest::newRow("date longue") << EssaiFenetre::le(2012, 10, 1)
                                 << QStringList{"30/09 - Automne", "20/12 - Hiver"} << 1
                                 << "Rappel précédent : dimanche 30 septembre 2012"
                                 << "Hier : Automne" << true;
    // Two steps back from 5 January 2014 pass 3 January and reach 25 December 2013: 6 days left in
    // December plus 5 in January make 11.
    QTest::newRow("fin d'année en arrière")
        << EssaiFenetre::le(2014, 1, 5) << QStringList{"03/01 - Janvier", "25/12 - Noël"} << 2
        << "Rappel précédent : mercredi 25 décembre 2013"
        << "Noël\nil y a 11 jours" << true;
}

void TestNavigation::cadre()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QStringList, lignes);
    QFETCH(int, pasEnArriere);
    QFETCH(QString, etiNext);
    QFETCH(QString, etiRappel2);
    QFETCH(bool, suivant);
    EssaiFenetre e(maintenant);
    e.ecritRappels(lignes);
    QVERIFY(e.demarre());
    for (int i = 0; i < pasEnArriere; ++i)
        e.clic("cmdPrev");
    QCOMPARE(e.texte("etiNext"), etiNext);
    QCOMPARE(e.texte("etiRappel2"), etiRappel2);
    QCOMPARE(e.bouton("cmdNext")->isEnabled(), suivant);
    // The date line is never cut.
    auto* ligne = e.w<QLabel>("etiNext");
    // The date line is measured with the label's own font against its full width.
    QVERIFY(QFontMetrics(ligne->font()).horizontalAdvance(etiNext) <= ligne->width());
}

void TestNavigation::rappelsDuJour_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("centre");

    // With nothing today, the list shows a centred placeholder.
    QTest::newRow("aucun") << QStringList{"20/06 - Été"} << "Rien de spécial à signaler..." << true;
    // The ampersand reaches the label text unchanged.
    QTest::newRow("un, avec &") << QStringList{"15/03 - A & B", "20/06 - Été"} << "A & B" << true;
    // Two reminders today are numbered, one per line after a leading newline, and not centred.
    // Here "Deux" comes first, the reverse of the file order. The 16 March line is not today's and
    // is left out.
    QTest::newRow("deux") << QStringList{"15/03 - Un", "15/03 - Deux", "16/03 - Non"}
                          << "\n1 - Deux\n2 - Un" << false;
}

void TestNavigation::rappelsDuJour()
{
    QFETCH(QStringList, lignes);
    QFETCH(QString, attendu);
    QFETCH(bool, centre);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels(lignes);
    QVERIFY(e.demarre());
    auto* liste = e.w<QLabel>("etiRappel");
    QCOMPARE(liste->text(), attendu);
    QCOMPARE(liste->alignment().testFlag(Qt::AlignHCenter), centre);
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestNavigation::alerteHuitRappelsUneFois()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    // Builds a reminder list with one 20 June line and n lines dated today, 15 March.
    auto jour = [](int n) {
        QStringList l{"20/06 - Été"};
        for (int i = 1; i <= n; ++i)
            l.append(QStringLiteral("15/03 - Rappel %1").arg(i));
        return l;
    };
    e.ecritRappels(jour(8));
    QVERIFY(e.demarre());
    QString attendu;
    for (int i = 1; i <= 8; ++i)
        attendu += QStringLiteral("\n%1 - Rappel %1").arg(i);
    QCOMPARE(e.texte("etiRappel"), attendu);
    QVERIFY(!e.w<QLabel>("etiRappel")->alignment().testFlag(Qt::AlignHCenter));
    // Eight reminders today raise one untitled information box, and the list still shows all
    // eight.
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite b = e.pt.dialogues.boites.first();
    QCOMPARE(b.texte, QStringLiteral("Attention, il y a plus de 7 rappels aujourd'hui. \n"
                                     "Tout ne sera peut-être pas affiché. \n"
                                     "Vérifiez dans la liste des rappels. \n"));
    QCOMPARE(b.titre, QString());
    QCOMPARE(b.icone, Dialogues::Icone::Information);

    // Not again the same day, even after a reload of the windows, nor after
    // a list of one line or of seven.
    e.fenetre->rechargeFenetres();
    // Lists of 1, 8, 7 and then 8 lines today raise no new box, so the count stays at one.
    for (int n : {1, 8, 7, 8}) {
        e.ecritRappels(jour(n));
        e.fenetre->afficheRappelsDuJour();
    }
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    // Between two and six lines, then eight again: shown again.
    e.ecritRappels(jour(3));
    e.fenetre->afficheRappelsDuJour();
    e.ecritRappels(jour(9));
    e.fenetre->afficheRappelsDuJour();
    QCOMPARE(e.pt.dialogues.boites.size(), 2);
}

void TestNavigation::effacement_data()
{
    QTest::addColumn<bool>("parClavier");
    QTest::addColumn<QList<bool>>("reponses");
    QTest::addColumn<QByteArray>("fichier");

    // The file as it stands when nothing is deleted.
    const QByteArray deux = "10/03 - Printemps\r\n20/06 - Été\r\n";
    QTest::newRow("double-clic: sans question")
        << false << QList<bool>{} << QByteArray("10/03 - Printemps\r\n");
    QTest::newRow("Suppr, Oui") << true << QList<bool>{true} << QByteArray("10/03 - Printemps\r\n");
    QTest::newRow("Suppr, Non") << true << QList<bool>{false} << deux;
}

void TestNavigation::effacement()
{
    QFETCH(bool, parClavier);
    QFETCH(QList<bool>, reponses);
    QFETCH(QByteArray, fichier);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"10/03 - Printemps", "20/06 - Été"});
    // With option 4 at 1, a double-click deletes without a question, while the Delete key still
    // asks through a recorded box.
    e.option(4, 1);
    QVERIFY(e.demarre());
    // These are the answers the recorded question boxes will give. The double-click row queues
    // none, since no box is expected.
    e.pt.dialogues.reponses = reponses;
    e.clic("cmdNext");
    e.clic("cmdPrev");
    // Back on 20 June (the framed reminder), then delete it.
    QCOMPARE(e.texte("etiRappel2"), QStringLiteral("Été\ndans 97 jours"));
    if (parClavier)
        e.touche(Qt::Key_Delete);
    else
        QTest::mouseDClick(e.w<QLabel>("etiRappel2"), Qt::LeftButton);

    // Deleting 20 June leaves only the 10 March line, still ending in CR LF.
    QCOMPARE(e.octets("NUVALDO.NVD"), fichier);
    QCOMPARE(e.pt.dialogues.boites.size(), parClavier ? 1 : 0);
    if (parClavier) {
        const DialoguesTest::Boite b = e.pt.dialogues.boites.first();
        QCOMPARE(b.titre, QStringLiteral("Confirmation"));
        QCOMPARE(b.texte, QStringLiteral("Effacer ce rappel ?\n\n20 juin : \n\nÉté\n"));
        QVERIFY(b.estQuestion);
    }
    // One line left means the deletion took place. The frame then moves to 10 March 2015, 360 days
    // away, as the only reminder.
    if (fichier.count('\n') == 1) {
        QCOMPARE(e.texte("etiRappel2"), QStringLiteral("Printemps\ndans 360 jours"));
        QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 1"));
        QVERIFY(!e.bouton("cmdNext")->isEnabled());
        QVERIFY(!e.bouton("cmdRefresh")->isEnabled());
    }
}

void TestNavigation::dernierRappelEfface()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"20/06 - Été"});
    e.option(4, 1);
    QVERIFY(e.demarre());
    QTest::mouseDClick(e.w<QLabel>("etiRappel2"), Qt::LeftButton);
    // The file holds no bytes once the last reminder is gone.
    QCOMPARE(e.octets("NUVALDO.NVD"), QByteArray());
    QCOMPARE(e.texte("etiRappel"), QStringLiteral("Il va falloir enregistrer quelques rappels..."));
    QCOMPARE(e.texte("etiRappel2"), QString());
    QCOMPARE(e.texte("etiNum"), QString());
    QVERIFY(e.w<QLabel>("etiToday")->isHidden());
    QVERIFY(e.w<QLabel>("etiNext")->isHidden());
    // With no reminders left, cmdGestion is relabelled "&Importer", the stepping buttons are off
    // and the focus moves to the add button.
    QCOMPARE(e.bouton("cmdGestion")->text(), QStringLiteral("&Importer"));
    for (const char* b : {"cmdNext", "cmdPrev", "cmdRefresh"})
        QVERIFY(!e.bouton(b)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), e.bouton("cmdAjout"));
    // Keys that step or delete do nothing without reminders.
    e.touche(Qt::Key_PageUp);
    e.touche(Qt::Key_Delete);
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestNavigation::confirmationParLaFenetreDediee()
{
    // With confirmations on (the default), deleting waits for the
    // confirmation window: nothing is asked here and nothing is deleted.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"20/06 - Été"});
    QVERIFY(e.demarre());
    // Without option 4, the Delete key opens the program's own confirmation window instead of a
    // recorded box.
    e.touche(Qt::Key_Delete);
    // The window is busy, the frame asked about stays opaque.
    QVERIFY(!e.fenetre->isEnabled());
    QVERIFY(e.w<QLabel>("etiRappel2")->autoFillBackground());
    // While that window is open, a double-click on the frame does nothing, so the file keeps its
    // line.
    QTest::mouseDClick(e.w<QLabel>("etiRappel2"), Qt::LeftButton);
    QCOMPARE(e.octets("NUVALDO.NVD"), QByteArray("20/06 - Été\r\n"));
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestNavigation::menuContextuel_data()
{
    QTest::addColumn<QByteArray>("controle");
    QTest::addColumn<bool>("ouvert");

    QTest::newRow("fond") << QByteArray() << true;
    QTest::newRow("ligne de date") << QByteArray("etiNext") << true;
    QTest::newRow("rappels du jour") << QByteArray("etiRappel") << true;
    QTest::newRow("cadre") << QByteArray("etiRappel2") << true;
    QTest::newRow("bandeau de date") << QByteArray("etiDate") << false;
}

void TestNavigation::menuContextuel()
{
    QFETCH(QByteArray, controle);
    QFETCH(bool, ouvert);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"20/06 - Été"});
    QVERIFY(e.demarre());
    auto* menu = e.fenetre->findChild<QMenu*>("mnuContextuel");
    auto* modif = e.fenetre->findChild<QAction*>("mnuModif");
    // Hidden first, so that the check below shows the right-click made it visible.
    modif->setVisible(false);
    if (controle.isEmpty()) {
        // No child widget sits at this point, so the press lands on the window background.
        const QPoint fond(2, 250);
        QVERIFY(!e.fenetre->childAt(fond));
        QTest::mousePress(e.fenetre.get(), Qt::RightButton, {}, fond);
    } else {
        QTest::mousePress(e.w(controle.constData()), Qt::RightButton);
    }
    // The date banner opens no menu. Every other spot tried opens it with the modify entry shown.
    QCOMPARE(menu->isVisible(), ouvert);
    QCOMPARE(modif->isVisible(), ouvert);
    QCOMPARE(modif->text(), QStringLiteral(" Modifier le rappel encadré "));
    // Closes the popup so that it does not stay open into the next row.
    menu->hide();
}

void TestNavigation::retourDeLAjout_data()
{
    QTest::addColumn<QByteArray>("pas");
    QTest::newRow("sur le prochain") << QByteArray();
    QTest::newRow("un pas en avant") << QByteArray("cmdNext");
    QTest::newRow("un pas en arrière") << QByteArray("cmdPrev");
}

void TestNavigation::retourDeLAjout()
{
    QFETCH(QByteArray, pas);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"10/03 - Printemps", "20/06 - Été"});
    QVERIFY(e.demarre());
    // Steps once in the given direction, or not at all, before opening the add dialog. The today
    // button is on exactly when a step was taken.
    if (!pas.isEmpty())
        e.clic(pas.constData());
    QCOMPARE(e.bouton("cmdRefresh")->isEnabled(), !pas.isEmpty());
    e.clic("cmdAjout");
    // The last visible frmAjout in the top-level list is the one kept.
    QWidget* ajout = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmAjout" && w->isVisible())
            ajout = w;
    QVERIFY(ajout);
    // Escape closes the add dialog without adding anything.
    QTest::keyClick(ajout, Qt::Key_Escape);
    // Back on the next reminder: nothing for "Aujourd'hui" to do.
    verifie(e, {"Prochain rappel : vendredi 20 juin 2014", "Été\ndans 97 jours", "1 / 2", true,
                true, false});
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
