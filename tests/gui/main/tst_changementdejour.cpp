// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiFenetre.h"

#include "core/FichierTexte.h"
#include "gui/alarm/ReglageAlarme.h"
#include "gui/alarm/frmTime.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

// Midnight while the user is busy in a dialog or a box: the windows are
// reloaded for the new day only once the last one has closed, and the
// minute tick goes on meanwhile.
class TestChangementDeJour : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rechargementApresLesDialogues_data();
    void rechargementApresLesDialogues();
    void questionRegionaleSansArreterLaMinute();
    void reveilOuvertAMinuit_data();
    void reveilOuvertAMinuit();

private:
    static QWidget* fenetreOuverte(const QString& nom)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nom && w->isVisible())
                return w;
        return nullptr;
    }
};

namespace {

enum class Situation
{
    BoiteSurAjout,
    QuestionEffacement,
    EditionCadre,
    AjoutEnCours
};

} // namespace

void TestChangementDeJour::cleanup()
{
    // A wake-up window has no parent: it would outlive a failed case.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmTime*>(w))
            delete w;
}

void TestChangementDeJour::rechargementApresLesDialogues_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<QStringList>("fichier");

    const QStringList depart{"01/03 - Premier mars", "02/03 - Deux mars", "20/06 - Été"};
    QTest::newRow("boîte au-dessus de l'ajout") << int(Situation::BoiteSurAjout) << depart;
    // Asked at 23:59 about tomorrow's reminder, answered after midnight.
    QTest::newRow("question d'effacement")
        << int(Situation::QuestionEffacement) << QStringList{"01/03 - Premier mars", "20/06 - Été"};
    QTest::newRow("édition du cadre")
        << int(Situation::EditionCadre)
        << QStringList{"01/03 - Premier mars", "02/03 - Deux mars à midi", "20/06 - Été"};
    QTest::newRow("ajout en cours") << int(Situation::AjoutEnCours)
                                    << QStringList{"01/03 - Premier mars", "02/03 - Deux mars",
                                                   "20/06 - Été", "15/08 - Vacances"};
}

void TestChangementDeJour::rechargementApresLesDialogues()
{
    QFETCH(int, situation);
    QFETCH(QStringList, fichier);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1, 23, 59));
    e.ecritRappels({"01/03 - Premier mars", "02/03 - Deux mars", "20/06 - Été"});
    // Deleting with the Delete key asks in a box.
    e.option(4, 1);
    QVERIFY(e.demarre());
    QCOMPARE(e.texte("etiRappel2"), QStringLiteral("Demain : Deux mars"));
    const QString veille = QStringLiteral("Samedi 1er mars 2014");
    auto minuit = [&e, &veille] {
        e.pt.horloge.regle(EssaiFenetre::le(2014, 3, 2, 0, 0).addSecs(30));
        e.fenetre->tic();
        QCOMPARE(e.texte("etiDate"), veille);
    };

    QPointer<QWidget> dialogue;
    switch (Situation(situation)) {
    case Situation::BoiteSurAjout:
        e.clic("cmdAjout");
        dialogue = fenetreOuverte(QStringLiteral("frmAjout"));
        QVERIFY(dialogue);
        e.pt.dialogues.pendantLaProchaine = minuit;
        // A letter in the day box: the box says digits are wanted.
        QTest::keyClicks(dialogue->findChild<QLineEdit*>("txt_0"), "a");
        QCOMPARE(e.pt.dialogues.boites.size(), 1);
        QVERIFY(dialogue && dialogue->isVisible());
        QTest::keyClick(dialogue, Qt::Key_Escape);
        break;
    case Situation::QuestionEffacement:
        e.pt.dialogues.pendantLaProchaine = minuit;
        e.pt.dialogues.reponses = {true};
        e.touche(Qt::Key_Delete);
        QCOMPARE(e.pt.dialogues.boites.size(), 1);
        break;
    case Situation::EditionCadre:
        e.touche(Qt::Key_F2);
        dialogue = fenetreOuverte(QStringLiteral("frmEditCadre"));
        QVERIFY(dialogue);
        minuit();
        QVERIFY(dialogue && dialogue->isVisible());
        dialogue->findChild<QPlainTextEdit*>("txt_2")->setPlainText(
            QStringLiteral("Deux mars à midi"));
        QTest::mouseClick(dialogue->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        break;
    case Situation::AjoutEnCours: {
        e.clic("cmdAjout");
        dialogue = fenetreOuverte(QStringLiteral("frmAjout"));
        QVERIFY(dialogue);
        QTest::keyClicks(dialogue->findChild<QLineEdit*>("txt_0"), "15");
        QTest::keyClicks(dialogue->findChild<QLineEdit*>("txt_1"), "08");
        auto* texte = dialogue->findChild<QPlainTextEdit*>("txt_2");
        QTest::keyClicks(texte, "Vacances");
        minuit();
        // Nothing typed is lost.
        QVERIFY(dialogue && dialogue->isVisible());
        QCOMPARE(texte->toPlainText(), QStringLiteral("Vacances"));
        QTest::mouseClick(dialogue->findChild<QPushButton*>("cmdAjout"), Qt::LeftButton);
        QCOMPARE(e.texte("etiDate"), veille);
        QTest::keyClick(dialogue, Qt::Key_Escape);
        break;
    }
    }

    QCOMPARE(FichierTexte::litLignes(e.donnees() + "NUVALDO.NVD"), fichier);
    // Everything closed: the new day at once, not at the next tick.
    QTRY_COMPARE(e.texte("etiDate"), QStringLiteral("Dimanche 2 mars 2014"));
    QCOMPARE(e.fenetre->minutesDepuisLancement(), 1);
    QVERIFY(e.fenetre->isEnabled());
    // The tick that found the new day still recorded that the program lived.
    QCOMPARE(QString::fromUtf8(e.octets("His-temp.txt")).left(24),
             QStringLiteral("FERM 02/03/2014 à 00:00 "));
}

void TestChangementDeJour::questionRegionaleSansArreterLaMinute()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    // The stored order is no longer this system's: asked at the quarter.
    e.programme->prefs.modifie(3, [](EnregPreference& r) { r.valeur = 2; });
    auto* timDate = e.fenetre->findChild<QTimer*>("timDate");
    QVERIFY(timDate && timDate->isActive());
    // Minutes of a few milliseconds.
    timDate->setInterval(5);
    qint64 pendantLaQuestion = 0;
    e.pt.dialogues.reponses = {true};
    e.pt.dialogues.pendantLaProchaine = [&] {
        const qint64 avant = e.fenetre->minutesDepuisLancement();
        // Left open past the next quarter.
        QTRY_VERIFY(e.fenetre->minutesDepuisLancement() > avant + 20);
        pendantLaQuestion = e.fenetre->minutesDepuisLancement() - avant;
    };
    QTRY_COMPARE(e.pt.dialogues.boites.size(), 1);
    timDate->stop();
    QVERIFY(pendantLaQuestion > 20);
    // Asked once, though a quarter came while it was open.
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    QVERIFY(e.pt.dialogues.boites.first().estQuestion);
    QCOMPARE(e.enreg(3).valeur, 1);
}

// The alarm rang at 23:59 and its wake-up window is still open at
// midnight: it is no dialog, the new day does not wait for it, and the
// reload leaves it on screen without ringing again.
void TestChangementDeJour::reveilOuvertAMinuit_data()
{
    QTest::addColumn<bool>("surAjout");
    QTest::newRow("réveil seul") << false;
    // The add dialog closed first: the reload comes with the wake-up window
    // still open.
    QTest::newRow("réveil sur l'ajout") << true;
}

void TestChangementDeJour::reveilOuvertAMinuit()
{
    QFETCH(bool, surAjout);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1, 23, 58));
    e.ecritRappels({"01/03 - Premier mars", "02/03 - Deux mars"});
    QVERIFY(e.demarre());
    regleAlarme(e, QStringLiteral("23"), QStringLiteral("59"));
    QPointer<QWidget> ajout;
    if (surAjout) {
        e.clic("cmdAjout");
        ajout = fenetreOuverte(QStringLiteral("frmAjout"));
        QVERIFY(ajout);
    }
    e.pt.horloge.regle(EssaiFenetre::le(2014, 3, 1, 23, 59));
    QTRY_VERIFY_WITH_TIMEOUT(fenetreVisible<frmTime>(), 3000);
    const QPointer<frmTime> reveil = fenetreVisible<frmTime>();
    QCOMPARE(e.pt.son.joues.size(), 1);

    e.pt.horloge.regle(EssaiFenetre::le(2014, 3, 2, 0, 0).addSecs(30));
    e.fenetre->tic();
    if (surAjout) {
        QCOMPARE(e.texte("etiDate"), QStringLiteral("Samedi 1er mars 2014"));
        QVERIFY(ajout && ajout->isVisible());
        ajout->findChild<QPushButton*>(QStringLiteral("cmdFin"))->click();
        QTRY_COMPARE(e.texte("etiDate"), QStringLiteral("Dimanche 2 mars 2014"));
    } else {
        QCOMPARE(e.texte("etiDate"), QStringLiteral("Dimanche 2 mars 2014"));
    }
    QVERIFY(e.texte("etiRappel").contains(QStringLiteral("Deux mars")));
    QVERIFY(reveil && reveil->isVisible());
    // Rung once: the reload brings no pending alarm back.
    QVERIFY(e.texte("etiAlarme").isEmpty());
    QVERIFY(!e.w("etiRond")->isVisible());
    QTest::qWait(1200);
    QCOMPARE(e.pt.son.joues.size(), 1);
    QCOMPARE(fenetreVisible<frmTime>(), reveil.data());
    reveil->close();
    QTRY_VERIFY(!reveil);
}

QTEST_MAIN(TestChangementDeJour)
#include "tst_changementdejour.moc"
