/*
 * Exercises the main window through EssaiFenetre, which sets the clock, writes the reminder file,
 * starts the program and reads widgets by object name. Dialogs opened from the window are found
 * among the visible top-level widgets by fenetreOuverte and driven with simulated keys and clicks.
 * Each effect is checked twice: on the lines of NUVALDO.NVD in the data folder and on the main
 * window's labels and buttons. While a dialog is open the main window's add button must stay
 * disabled, and it must be enabled again once the dialog closes.
 */
#include "EssaiFenetre.h"

#include "core/FichierTexte.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

// The main window with what the other subsystems bring to it: the saint
// line, the Moon and the reminder editors.
class TestIntegration : public QObject
{
    Q_OBJECT

private slots:
    void saintEtLune_data();
    void saintEtLune();
    void ajoutDepuisLaFenetre();
    void effacementDuCadreConfirme();

private:
    // Returns the first visible top-level widget with that object name, cast to T; null when none
    // is visible or the cast fails. Hidden widgets are skipped, so a dialog already closed is not
    // found again.
    template <typename T> static T* fenetreOuverte(const QString& nom)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nom && w->isVisible())
                return qobject_cast<T*>(w);
        return nullptr;
    }
};

void TestIntegration::saintEtLune_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QString>("saint");
    QTest::addColumn<bool>("forme");
    QTest::addColumn<QString>("infobulleLune");
    // New moon on 1 March 2014 at 8:00 UT: the new-moon picture, no shape.
    QTest::newRow("nouvelle lune")
        << EssaiFenetre::le(2014, 3, 1) << "St Aubin, Albin" << false << "NOUVELLE LUNE";
    // On 10 March 2014 the shape picture is shown; an empty tooltip string means the Moon tooltip
    // is not checked for this row.
    QTest::newRow("premier quartier passé")
        << EssaiFenetre::le(2014, 3, 10) << "St Vivien, Dominique" << true << "";
    // On Easter Sunday the saint line starts with the greeting instead of a saint's name.
    QTest::newRow("Pâques") << EssaiFenetre::le(2014, 4, 20) << "Joyeuses Pâques" << true << "";
}

void TestIntegration::saintEtLune()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QString, saint);
    QFETCH(bool, forme);
    QFETCH(QString, infobulleLune);
    EssaiFenetre e(maintenant);
    e.ecritRappels({"25/12 - Noël"});
    QVERIFY(e.demarre());
    // The label text is printed on failure, since a prefix mismatch says nothing by itself.
    QVERIFY2(e.texte("etiSaint").startsWith(saint), qPrintable(e.texte("etiSaint")));
    QVERIFY(e.w("etiSaint")->toolTip().startsWith(QStringLiteral(" Demain : ")));
    QVERIFY(e.w("imaLune_0")->isVisible());
    QCOMPARE(e.w("picLune")->isVisible(), forme);
    if (!infobulleLune.isEmpty())
        QVERIFY(e.w("imaLune_0")->toolTip().contains(infobulleLune));
    if (forme)
        QVERIFY(!e.w<QLabel>("picLune")->pixmap().isNull());
}

void TestIntegration::ajoutDepuisLaFenetre()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels({"25/12 - Noël"});
    QVERIFY(e.demarre());
    e.clic("cmdAjout");
    auto* ajout = fenetreOuverte<QWidget>(QStringLiteral("frmAjout"));
    QVERIFY(ajout);
    QVERIFY(ajout->isEnabled());
    // The main window waits, busy, while the dialog is open.
    QVERIFY(!e.bouton("cmdAjout")->isEnabled());

    // The first two fields give the 05/03 of the stored line and the third its text.
    QTest::keyClicks(ajout->findChild<QLineEdit*>("txt_0"), "05");
    QTest::keyClicks(ajout->findChild<QLineEdit*>("txt_1"), "03");
    QTest::keyClicks(ajout->findChild<QPlainTextEdit*>("txt_2"), "Dentiste");
    QTest::mouseClick(ajout->findChild<QPushButton*>("cmdAjout"), Qt::LeftButton);
    QTest::mouseClick(ajout->findChild<QPushButton*>("cmdFin"), Qt::LeftButton);
    QTRY_VERIFY(!ajout->isVisible());

    // The new line is stored before Noël, so the file stays sorted by date; on 1 March it becomes
    // the first of two reminders, hence "1 / 2" and the memo label showing it.
    QCOMPARE(FichierTexte::litLignes(e.donnees() + "NUVALDO.NVD"),
             (QStringList{"05/03 - Dentiste", "25/12 - Noël"}));
    QVERIFY(e.bouton("cmdAjout")->isEnabled());
    QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 2"));
    QVERIFY(e.texte("etiRappel2").contains(QStringLiteral("Dentiste")));
}

void TestIntegration::effacementDuCadreConfirme()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels({"05/03 - Dentiste", "25/12 - Noël"});
    QVERIFY(e.demarre());
    // Dentiste is the reminder shown on 1 March; double-clicking the memo label opens frmEfface
    // for it, and OK removes that line so the memo moves on to Noël.
    QTest::mouseDClick(e.w("etiRappel2"), Qt::LeftButton);
    auto* efface = fenetreOuverte<QWidget>(QStringLiteral("frmEfface"));
    QVERIFY(efface);
    QTest::mouseClick(efface->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!efface->isVisible());
    QCOMPARE(FichierTexte::litLignes(e.donnees() + "NUVALDO.NVD"), QStringList{"25/12 - Noël"});
    QVERIFY(e.texte("etiRappel2").contains(QStringLiteral("Noël")));
    QVERIFY(e.bouton("cmdAjout")->isEnabled());
}

QTEST_MAIN(TestIntegration)
#include "tst_integration.moc"
