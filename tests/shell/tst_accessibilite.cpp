#include "Accessibilite.h"
#include "OuvertureFenetres.h"
#include "platform/real/DialoguesReel.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Every window a person reaches from the main window, opened as the person
// opens it: a screen reader must be able to name each of its controls.
class TestAccessibilite : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { supprimeRestes(); }
    void fenetres_data();
    void fenetres();
    void boitesDeMessage_data();
    void boitesDeMessage();
};

void TestAccessibilite::fenetres_data()
{
    lignesFenetres();
}

void TestAccessibilite::fenetres()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QWidget* f = ouvreFenetre(e, ouvre, classe);
    QVERIFY(f);
    const QStringList sansNom = controlesSansNom(*f);
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u' ')));
    fermeAutres(e);
}

void TestAccessibilite::boitesDeMessage_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
}

// The program's message boxes, as the desktop shows them.
void TestAccessibilite::boitesDeMessage()
{
    QFETCH(bool, question);
    DialoguesReel dialogues;
    QStringList sansNom;
    bool vue = false;
    QTimer::singleShot(0, this, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = true;
        sansNom = controlesSansNom(*boite);
        QTest::keyClick(boite, Qt::Key_Escape);
    });
    const QString texte = QStringLiteral("Effacer ce rappel ?");
    if (question)
        QVERIFY(!dialogues.question(texte, QString(), Dialogues::Icone::Question, true));
    else
        dialogues.message(texte, QString(), Dialogues::Icone::Information);
    QVERIFY(vue);
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u' ')));
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
