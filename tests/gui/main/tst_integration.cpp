// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiFenetre.h"

#include "core/FichierTexte.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

// The main window with what the other subsystems bring to it: the saint
// line, the Moon and the reminder editors.
namespace {
// Raw bytes of a reminder file, with CR LF endings and UTF-8 accents. The rows of
// vingtNeufFevrierDuCadre compare the rewritten file byte for byte against this or a variant of
// it, so any change here must be made in those rows too.
const QByteArray kVingtNeuf = "29/02 - Léon\r\n20/06 - Été\r\n";
} // namespace

class TestIntegration : public QObject
{
    Q_OBJECT

private slots:
    void saintEtLune_data();
    void saintEtLune();
    void ajoutDepuisLaFenetre();
    void effacementDuCadreConfirme();
    void ligneDuSaint_data();
    void ligneDuSaint();
    void vingtNeufFevrierDuCadre_data();
    void vingtNeufFevrierDuCadre();

private:
    // Returns the first visible top-level widget whose object name matches, cast to T.
    // qobject_cast yields null when that widget is not a T. A hidden window with the same name is
    // skipped, so a closed dialog is not found again.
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
    // Ten days on, the Moon has a shape, so picLune shows a picture. The empty tooltip column
    // skips the tooltip check.
    QTest::newRow("premier quartier passé")
        << EssaiFenetre::le(2014, 3, 10) << "St Vivien, Dominique" << true << "";
    // On Easter Sunday 2014 the saint line starts with the feast greeting instead of a saint's
    // name.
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
    QVERIFY2(e.texte("etiSaint").startsWith(saint), qPrintable(e.texte("etiSaint")));
    // The tooltip gives tomorrow's saint, with a blank before "Demain".
    QVERIFY(e.w("etiSaint")->toolTip().startsWith(QStringLiteral(" Demain : ")));
    QVERIFY(e.w("imaLune_0")->isVisible());
    QCOMPARE(e.w("picLune")->isVisible(), forme);
    if (!infobulleLune.isEmpty())
        QVERIFY(e.w("imaLune_0")->toolTip().contains(infobulleLune));
    // A visible shape label with no picture would pass the visibility check, so the pixmap itself
    // is checked.
    if (forme)
        QVERIFY(!e.w<QLabel>("picLune")->pixmap().isNull());
}

void TestIntegration::ajoutDepuisLaFenetre()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels({"25/12 - Noël"});
    QVERIFY(e.demarre());
    // The add dialog opens as a top-level window, so it is found among the top-level widgets by
    // name, not among the main window's children.
    e.clic("cmdAjout");
    auto* ajout = fenetreOuverte<QWidget>(QStringLiteral("frmAjout"));
    QVERIFY(ajout);
    QVERIFY(ajout->isEnabled());
    // The main window waits, busy, while the dialog is open.
    QVERIFY(!e.bouton("cmdAjout")->isEnabled());

    // txt_0 and txt_1 take the day and then the month, so "05" and "03" add a reminder on 5 March,
    // four days after the test's 1 March.
    QTest::keyClicks(ajout->findChild<QLineEdit*>("txt_0"), "05");
    QTest::keyClicks(ajout->findChild<QLineEdit*>("txt_1"), "03");
    QTest::keyClicks(ajout->findChild<QPlainTextEdit*>("txt_2"), "Dentiste");
    // The dialog's own cmdAjout records the entry and cmdFin closes the dialog. QTRY waits because
    // the closing may happen after the click returns.
    QTest::mouseClick(ajout->findChild<QPushButton*>("cmdAjout"), Qt::LeftButton);
    QTest::mouseClick(ajout->findChild<QPushButton*>("cmdFin"), Qt::LeftButton);
    QTRY_VERIFY(!ajout->isVisible());

    // The new line comes before the Christmas one in the file. Since 5 March is the nearest date
    // after 1 March, it becomes reminder 1 of 2 in the frame.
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
    // Double-clicking the framed reminder (5 March) opens the frmEfface confirmation window. OK
    // then deletes that line only.
    QTest::mouseDClick(e.w("etiRappel2"), Qt::LeftButton);
    auto* efface = fenetreOuverte<QWidget>(QStringLiteral("frmEfface"));
    QVERIFY(efface);
    QTest::mouseClick(efface->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!efface->isVisible());
    QCOMPARE(FichierTexte::litLignes(e.donnees() + "NUVALDO.NVD"), QStringList{"25/12 - Noël"});
    QVERIFY(e.texte("etiRappel2").contains(QStringLiteral("Noël")));
    QVERIFY(e.bouton("cmdAjout")->isEnabled());
}

void TestIntegration::ligneDuSaint_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<bool>("entier");
    QTest::addColumn<bool>("reduit");
    // From the saints file of the fixture.
    QTest::newRow("court") << EssaiFenetre::le(2014, 3, 15) << "Ste Louise" << true << false;
    QTest::newRow("rétréci") << EssaiFenetre::le(2014, 11, 20)
                             << "St Edmond, Octave, Felix de Valois, Maxime" << true << true;
    QTest::newRow("coupé en fin") << EssaiFenetre::le(2014, 10, 5) << "Ste Fleur, Placide" << false
                                  << true;
}

void TestIntegration::ligneDuSaint()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QString, debut);
    QFETCH(bool, entier);
    QFETCH(bool, reduit);
    EssaiFenetre e(maintenant);
    // The saint line takes its names from fetes/FETES_FR.LNG under the data folder, so the fixture
    // file is copied there before the window starts.
    QVERIFY(QDir().mkpath(e.donnees() + "fetes"));
    QVERIFY(QFile::copy(QStringLiteral(NUVALDO_FIXTURES_DIR "/main/FETES_FR.LNG"),
                        e.donnees() + "fetes/FETES_FR.LNG"));
    e.ecritRappels({"25/12 - Noël"});
    QVERIFY(e.demarre());
    auto* saint = e.w<QLabel>("etiSaint");
    const QString texte = saint->text();
    QVERIFY2(texte.startsWith(debut), qPrintable(texte));
    // entier says whether the label holds exactly debut. For the "coupé en fin" row the text
    // starts with debut but goes on past it.
    QCOMPARE(texte == debut, entier);
    // The whole line within the label: nothing cut at either end.
    QVERIFY2(QFontMetrics(saint->font()).horizontalAdvance(texte) <= saint->contentsRect().width(),
             qPrintable(texte));
    // A point size under 9 is taken as the sign that the label font was shrunk to fit the line.
    QCOMPARE(saint->font().pointSizeF() < 9, reduit);
}

void TestIntegration::vingtNeufFevrierDuCadre_data()
{
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("ajout");
    QTest::addColumn<QByteArray>("attendu");

    // Null strings for jour and ajout leave both fields untouched, so pressing OK must write back
    // the original bytes.
    QTest::newRow("OK sans changement") << QString() << QString() << kVingtNeuf;
    QTest::newRow("texte changé") << QString() << " et Zoé"
                                  << QByteArray("29/02 - Léon et Zoé\r\n20/06 - Été\r\n");
    QTest::newRow("jour changé") << "28" << QString()
                                 << QByteArray("28/02 - Léon\r\n20/06 - Été\r\n");
}

void TestIntegration::vingtNeufFevrierDuCadre()
{
    QFETCH(QString, jour);
    QFETCH(QString, ajout);
    QFETCH(QByteArray, attendu);
    // 2015 has no 29 February: the reminder is framed on 1 March.
    EssaiFenetre e(EssaiFenetre::le(2015, 2, 20));
    {
        // The file is written raw so that the bytes on disk are exactly kVingtNeuf, CR LF
        // included, before the window starts.
        QFile f(e.donnees() + "NUVALDO.NVD");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kVingtNeuf);
    }
    QVERIFY(e.demarre());
    QCOMPARE(e.texte("etiNext"), QStringLiteral("Prochain rappel : dimanche 1er mars 2015"));
    // F2 opens the editor of the framed reminder, found below by name as frmEditCadre.
    e.touche(Qt::Key_F2);
    QPointer<QWidget> editeur = fenetreOuverte<QWidget>(QStringLiteral("frmEditCadre"));
    QVERIFY(editeur);
    // The editor shows the stored date, day 29 of month 2, not the 1 March that the frame
    // displays.
    QCOMPARE(editeur->findChild<QLineEdit*>("txt_0")->text(), QStringLiteral("29"));
    QCOMPARE(editeur->findChild<QLineEdit*>("txt_1")->text(), QStringLiteral("2"));
    auto* texte = editeur->findChild<QPlainTextEdit*>("txt_2");
    QCOMPARE(texte->toPlainText(), QStringLiteral("Léon"));
    texte->setPlainText(texte->toPlainText() + ajout);
    if (!jour.isEmpty())
        editeur->findChild<QLineEdit*>("txt_0")->setText(jour);
    QTest::mouseClick(editeur->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // A QPointer turns null when its widget is destroyed, so this waits for the editor to be
    // deleted, not only hidden.
    QTRY_VERIFY(!editeur);
    // Only the edited line may change. The 20/06 line and the CR LF endings must come back as they
    // were.
    QCOMPARE(e.octets("NUVALDO.NVD"), attendu);
}

QTEST_MAIN(TestIntegration)
#include "tst_integration.moc"
