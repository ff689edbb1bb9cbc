// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiFenetre.h"
#include "prefs/Memo.h"
#include "prefs/Preferences.h"

#include <QPlainTextEdit>

// The memo over today's list, kept in preference records 7 and 8.
class TestMemo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row, so every test gets a fresh
    // window helper dated 15 March 2014. Its single reminder falls on 20 June, not today.
    void init();
    void troisCentUniemeCaractere();
    void moitiesDesEnregistrements();
    void blancsDesMoitiesNonGardes_data();
    void blancsDesMoitiesNonGardes();
    void caracteresDeDeuxOctets();
    void retourALaLigne();
    void effaceEtRestaure();
    void effacementConfirme();
    void ouvertureAuDemarrage_data();
    void ouvertureAuDemarrage();
    void touchesDeNavigationIgnorees();

private:
    QPlainTextEdit* ouvre();
    // Stores the two memo halves in preference records 7 and 8 before the window starts.
    void ecritMemo(const QString& premier, const QString& second);
    // Text of a preference record as the program stored it.
    QString enreg(int numero) const { return e_->enreg(numero).texte; }

    // Replaced by init before each test, so no test sees the window or files of another.
    std::unique_ptr<EssaiFenetre> e_;
};

void TestMemo::init()
{
    e_ = std::make_unique<EssaiFenetre>(EssaiFenetre::le(2014, 3, 15));
    e_->ecritRappels({"20/06 - Été"});
}

void TestMemo::ecritMemo(const QString& premier, const QString& second)
{
    e_->preferences([&](FichierPreferences& prefs) {
        prefs.modifie(7, [&](EnregPreference& e) { e.texte = premier; });
        prefs.modifie(8, [&](EnregPreference& e) { e.texte = second; });
    });
}

// Starts the window on first use and clicks the memo icon. It checks that the box and the X label
// show while the memo icon hides, then returns the box.
QPlainTextEdit* TestMemo::ouvre()
{
    // QVERIFY returns from the function it sits in, which must return void. The lambdas give it
    // one, so a failure marks the test failed while this method still goes on.
    if (!e_->fenetre)
        [&] { QVERIFY(e_->demarre()); }();
    e_->clicIcone("imaMemo_0");
    auto* boite = e_->w<QPlainTextEdit>("txtMemo");
    [&] {
        QVERIFY(boite->isVisible());
        QVERIFY(e_->w("etiX")->isVisible());
        QVERIFY(e_->w("imaMemo_0")->isHidden());
    }();
    return boite;
}

void TestMemo::troisCentUniemeCaractere()
{
    const QString a = QString(150, u'a');
    const QString b = QString(150, u'b');
    ecritMemo(a, b);
    QPlainTextEdit* boite = ouvre();
    // Two full halves of 150 characters each make the counter show 300.
    QCOMPARE(e_->texte("etiNbCarac"), QStringLiteral("300"));
    // The caret is at the end: the typed character is the one too many.
    QTest::keyClick(boite, Qt::Key_X);

    QCOMPARE(boite->toPlainText(), a + b);
    QCOMPARE(e_->texte("etiNbCarac"), QStringLiteral("300"));
    QCOMPARE(enreg(7), a);
    QCOMPARE(enreg(8), b);
    // pt.dialogues records each box the program shows instead of displaying it. Here there is
    // exactly one: the warning about the limit.
    QCOMPARE(e_->pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite m = e_->pt.dialogues.boites.first();
    QCOMPARE(m.titre, QStringLiteral("Trop de caractères pour un simple mémo !"));
    QCOMPARE(m.texte, QStringLiteral("Ce mémo n'accepte pas plus de 300 caractères. \n"
                                     "Il va falloir synthétiser un peu tout ça...\n"));
    QVERIFY(!m.estQuestion);
}

void TestMemo::moitiesDesEnregistrements()
{
    ecritMemo(QString(), QString());
    QPlainTextEdit* boite = ouvre();
    QVERIFY(e_->w("imaEfface")->isHidden());
    // 151 characters split into 150 in record 7 and the remaining one in record 8.
    boite->setPlainText(QString(150, u'm') + u'n');
    QCOMPARE(enreg(7), QString(150, u'm'));
    QCOMPARE(enreg(8), QStringLiteral("n"));
    QCOMPARE(e_->texte("etiNbCarac"), QStringLiteral("151"));
    // The erase icon stays hidden while the memo is empty and shows once it holds text.
    QVERIFY(e_->w("imaEfface")->isVisible());

    boite->moveCursor(QTextCursor::End);
    QTest::keyClick(boite, Qt::Key_Backspace);
    QCOMPARE(enreg(7), QString(150, u'm'));
    QCOMPARE(enreg(8), QString());
    // On disk, record 8's text field is all blanks.
    const QByteArray nv2 = e_->octets(QStringLiteral("NUVALDO.NV2"));
    // The test reads the eighth 188-byte slot of NUVALDO.NV2, which holds record 8. Its 150-byte
    // text field starts 4 bytes into the slot.
    QCOMPARE(nv2.mid(7 * 188 + 4, 150), QByteArray(150, ' '));
}

void TestMemo::blancsDesMoitiesNonGardes_data()
{
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("memo");

    // The blanks that start the second half are the memo's, at the cut.
    QTest::newRow("blancs") << "  Acheter du pain   "
                            << "   et du lait  "
                            << "Acheter du pain   et du lait";
    // Only blanks go: line breaks at the ends of a half stay.
    const QString ligne(148, u'a');
    // 148 letters plus CR LF fill the first half to exactly 150 characters.
    QTest::newRow("ligne finie au bout de la première moitié") << ligne + "\r\n"
                                                               << "lait" << ligne + "\r\nlait";
    // An empty second half leaves the CR LF at the end of the first half in the memo.
    QTest::newRow("ligne finie en fin de mémo") << "pain\r\n" << QString() << "pain\r\n";
}

void TestMemo::blancsDesMoitiesNonGardes()
{
    QFETCH(QString, premier);
    QFETCH(QString, second);
    QFETCH(QString, memo);
    ecritMemo(premier, second);
    QPlainTextEdit* boite = ouvre();
    // texteMemo keeps the stored CR LF, while the box shows each break as a single newline.
    QCOMPARE(e_->programme->texteMemo, memo);
    QCOMPARE(boite->toPlainText(), QString(memo).replace("\r\n", "\n"));
}

void TestMemo::caracteresDeDeuxOctets()
{
    // Beyond Windows-1252 a half is UTF-8 and holds 150 bytes: 75
    // characters of two bytes each.
    ecritMemo(QString(), QString());
    QPlainTextEdit* boite = ouvre();
    // Pasting 160 two-byte characters keeps 150 of them, which is 300 bytes over both halves. The
    // excess raises a single warning box.
    boite->setPlainText(QString(160, u'ą'));
    QCOMPARE(boite->toPlainText(), QString(150, u'ą'));
    QCOMPARE(enreg(7), QString(75, u'ą'));
    QCOMPARE(enreg(8), QString(75, u'ą'));
    QCOMPARE(e_->pt.dialogues.boites.size(), 1);
    // 100 one-byte letters use 100 bytes, and the 200 bytes left hold 100 two-byte characters, so
    // 200 of the 300 characters are admitted.
    QCOMPARE(Memo::longueurAdmise(QString(100, u'a') + QString(200, u'ą')), qsizetype(200));
    // French accents take a byte each there: the memo holds its 300.
    QCOMPARE(Memo::longueurAdmise(QString(310, u'é')), qsizetype(300));
    // A line break at the limit goes whole or not at all.
    QCOMPARE(Memo::longueurAdmise(QString(299, u'a') + QStringLiteral("\r\nb")), qsizetype(299));
}

void TestMemo::retourALaLigne()
{
    ecritMemo(QString(), QString());
    QPlainTextEdit* boite = ouvre();
    QTest::keyClicks(boite, QStringLiteral("pain"));
    QTest::keyClick(boite, Qt::Key_Return);
    QTest::keyClicks(boite, QStringLiteral("lait"));
    // Lines are kept as they always were stored, with CR LF.
    QCOMPARE(enreg(7), QStringLiteral("pain\r\nlait"));
    // The counter counts CR LF as two characters: 4 + 2 + 4 = 10.
    QCOMPARE(e_->texte("etiNbCarac"), QStringLiteral("10"));
    QTest::mouseClick(e_->w("etiX"), Qt::LeftButton);
    ouvre();
    // After closing with X and opening again, the box is rebuilt from the records and shows a
    // plain newline.
    QCOMPARE(boite->toPlainText(), QStringLiteral("pain\nlait"));
}

void TestMemo::effaceEtRestaure()
{
    // With option 4 at 1, the erase icon clears the memo at once with no box, as the empty box
    // list below confirms.
    e_->option(4, 1);
    ecritMemo(QStringLiteral("Appeler Fred"), QString());
    QPlainTextEdit* boite = ouvre();
    e_->clicIcone("imaEfface");
    QCOMPARE(boite->toPlainText(), QString());
    QCOMPARE(enreg(7), QString());
    QVERIFY(e_->w("imaEfface")->isHidden());
    QVERIFY(e_->pt.dialogues.boites.isEmpty());

    // Ctrl+Z sent to the window brings back the erased text and writes it to record 7 again.
    e_->touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boite->toPlainText(), QStringLiteral("Appeler Fred"));
    QCOMPARE(enreg(7), QStringLiteral("Appeler Fred"));

    // Closed with X, the erased text is forgotten.
    e_->clicIcone("imaEfface");
    QTest::mouseClick(e_->w("etiX"), Qt::LeftButton);
    QVERIFY(boite->isHidden());
    QVERIFY(e_->w("etiNbCarac")->isHidden());
    QVERIFY(e_->w("imaMemo_0")->isVisible());
    ouvre();
    e_->touche(Qt::Key_Z, Qt::ControlModifier);
    // Once the memo has been closed with X, undo has nothing to restore, so the memo stays empty.
    QCOMPARE(boite->toPlainText(), QString());
}

void TestMemo::effacementConfirme()
{
    ecritMemo(QStringLiteral("Appeler Fred"), QString());
    QPlainTextEdit* boite = ouvre();
    // reponses queues the answers for the recorded question boxes. false answers No, so the memo
    // is kept.
    e_->pt.dialogues.reponses = {false};
    e_->clicIcone("imaEfface");
    QCOMPARE(boite->toPlainText(), QStringLiteral("Appeler Fred"));
    QCOMPARE(e_->pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite q = e_->pt.dialogues.boites.first();
    QCOMPARE(q.titre, QStringLiteral("Effacer le mémo ?"));
    QCOMPARE(q.texte, QStringLiteral("Vous allez supprimer le contenu du mémo. \n\n"
                                     "Confirmez-vous ?\n"));
    QVERIFY(q.estQuestion);
    // The second click is answered Yes and clears both the box and record 7.
    e_->pt.dialogues.reponses = {true};
    e_->clicIcone("imaEfface");
    QCOMPARE(boite->toPlainText(), QString());
    QCOMPARE(enreg(7), QString());
}

void TestMemo::ouvertureAuDemarrage_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("option6");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("ouvert");

    const QStringList autreJour{"20/06 - Été"};
    // The memo opens at start only when option 6 is 1, the memo has text, there is at least one
    // reminder, and none falls on today, 15 March. Each other row breaks one of these conditions.
    QTest::newRow("rien aujourd'hui") << autreJour << 1 << "Appeler Fred" << true;
    QTest::newRow("option non cochée") << autreJour << 0 << "Appeler Fred" << false;
    QTest::newRow("mémo vide") << autreJour << 1 << "" << false;
    QTest::newRow("un rappel aujourd'hui")
        << QStringList{"15/03 - Ides", "20/06 - Été"} << 1 << "Appeler Fred" << false;
    QTest::newRow("aucun rappel") << QStringList{} << 1 << "Appeler Fred" << false;
}

void TestMemo::ouvertureAuDemarrage()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, option6);
    QFETCH(QString, memo);
    QFETCH(bool, ouvert);
    e_->ecritRappels(lignes);
    e_->preferences([&](FichierPreferences& prefs) {
        prefs.modifie(6, [&](EnregPreference& e) { e.valeur = option6; });
        prefs.modifie(7, [&](EnregPreference& e) { e.texte = memo; });
        // Record 8 is emptied so that the memo is the first half alone and its length is
        // memo.size().
        prefs.modifie(8, [&](EnregPreference& e) { e.texte.clear(); });
    });
    QVERIFY(e_->demarre());
    auto* boite = e_->w<QPlainTextEdit>("txtMemo");
    QCOMPARE(boite->isVisible(), ouvert);
    QCOMPARE(e_->programme->memoOuvert, ouvert);
    if (ouvert) {
        QCOMPARE(boite->toPlainText(), memo);
        // The counter shows the memo's length in characters: 12 for "Appeler Fred".
        QCOMPARE(e_->texte("etiNbCarac"), QString::number(memo.size()));
    }
}

void TestMemo::touchesDeNavigationIgnorees()
{
    e_->ecritRappels({"10/03 - Printemps", "20/06 - Été"});
    ecritMemo(QStringLiteral("Appeler Fred"), QString());
    ouvre();
    const QString avant = e_->texte("etiNext");
    // PageUp, PageDown and Delete step through or delete reminders when the memo is closed. With
    // it open, these keys and F1 must leave the frame, the counter, the boxes and the opened
    // documents unchanged.
    for (Qt::Key cle : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_F1})
        e_->touche(cle);
    QCOMPARE(e_->texte("etiNext"), avant);
    QCOMPARE(e_->texte("etiNum"), QStringLiteral("1 / 2"));
    QVERIFY(e_->pt.shell.documentsOuverts.isEmpty());
    QVERIFY(e_->pt.dialogues.boites.isEmpty());
}

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
