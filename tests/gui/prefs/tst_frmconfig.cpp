// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Profil.h"
#include "gui/Accessibilite.h"
#include "gui/main/Capture.h"
#include "gui/main/EssaiFenetre.h"
#include "gui/prefs/frmConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {

frmConfig* configOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmConfig*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// The option boxes are found by number; for example, option 7 is the child named "chkOpt_7".
QCheckBox* chkOpt(const QWidget* f, int option)
{
    return f->findChild<QCheckBox*>(QStringLiteral("chkOpt_%1").arg(option));
}

// T defaults to QWidget for checks that need only visibility or the enabled state.
template <typename T = QWidget> T* w(const QWidget* f, const char* nom)
{
    return f->findChild<T*>(QString::fromLatin1(nom));
}

// Clicks the main window's configuration icon and returns the visible dialog, or null if none
// opened.
frmConfig* ouvre(EssaiFenetre& e)
{
    e.clicIcone("imaConfig_0");
    return configOuverte();
}

// A text of a shipped language file.
QString texteLangue(const char* code, const char* section, const char* cle)
{
    // Reads a key from the shipped file Nuvaldo_<code>.lng under NUVALDO_DATA_DIR/lang; code "UK"
    // gives Nuvaldo_UK.lng. An empty string is the default. This lets the English checks follow
    // the language file instead of hard-coded text.
    const Profil p(
        QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_%1.lng").arg(QLatin1String(code)));
    return p.lit(QString::fromLatin1(section), QString::fromLatin1(cle), QString(), 256);
}

} // namespace

class TestFrmConfig : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void cocheDecoche();
    void optionSeuleSansRechargement();
    void luneEtForme();
    void apparenceAllerRetour();
    void nouvelleApparence();
    void apparenceHorsLimites();
    void sansFichierDeLangue();
    void sansSaints();
    void langueAnglaise();
    void demarrageAutomatique();
    void nomsAccessibles();
    void notificationsEtAvance();
    void notificationsCoupees();
    void agesAussitot();
    void captures_data();
    void captures();
};

void TestFrmConfig::ouverture()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    QVERIFY(!e.fenetre->isEnabled());
    QCOMPARE(f->windowTitle(), QStringLiteral("Options de configuration"));
    // First-use values: seven-day list on, the rest at 0.
    const QMap<int, bool> cases{{1, true},  {4, true}, {5, true}, {6, false},
                                {7, false}, {8, true}, {9, true}};
    // The structured binding yields each option number with its expected tick, in key order.
    for (auto [option, cochee] : cases.asKeyValueRange())
        QCOMPARE(chkOpt(f, option)->isChecked(), cochee);
    QCOMPARE(chkOpt(f, 6)->text(),
             QStringLiteral("Si pas de rappel aujourd'hui, afficher le Mémo"));
    // OK starts disabled, because nothing differs yet from the stored values.
    QVERIFY(!w<QPushButton>(f, "cmdOK")->isEnabled());
    QCOMPARE(w<QComboBox>(f, "combApparence")->currentText(), QStringLiteral("Sahara(défaut)"));
    QCOMPARE(w<QComboBox>(f, "combApparence")->count(), 6);
    QCOMPARE(w<QComboBox>(f, "combLangue")->currentText(), QStringLiteral("Français"));
    // Sorted.
    auto* langues = w<QComboBox>(f, "combLangue");
    QStringList noms;
    for (int i = 0; i < langues->count(); ++i)
        noms << langues->itemText(i);
    QCOMPARE(noms, (QStringList{"Deutsch", "English", "Español", "Français"}));
    QCOMPARE(w<QLabel>(f, "etiLangue")->text(), QStringLiteral("Langue : "));
    // Against the screen's right edge, 60 twips away.
    const QRect ecran = f->screen()->availableGeometry();
    // At 15 twips per pixel, which is 1440 twips per inch at 96 dpi, the 60 twips come to 4 pixels
    // between the frame and the available area's right edge.
    QCOMPARE(ecran.right() - f->frameGeometry().right(), 4);
    QTest::keyClick(f, Qt::Key_Escape);
    QTRY_VERIFY(!configOuverte());
    QVERIFY(e.fenetre->isEnabled());
}

void TestFrmConfig::cocheDecoche()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    auto* ok = w<QPushButton>(f, "cmdOK");
    // Each box is clicked twice. OK turns on after the first click and off after the second, so OK
    // follows whether any value differs from the stored one, not whether anything was clicked.
    for (int option : {1, 4, 5, 6, 7, 8, 9}) {
        QTest::mouseClick(chkOpt(f, option), Qt::LeftButton);
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(chkOpt(f, option), Qt::LeftButton);
        QVERIFY(!ok->isEnabled());
    }
    f->close();
}

void TestFrmConfig::optionSeuleSansRechargement()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    QVERIFY(e.pt.icone.estAffichee());
    // A reload would write the date banner again.
    e.w<QLabel>("etiDate")->setText(QStringLiteral("marque"));
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    QTest::mouseClick(chkOpt(f, 7), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    // Box 7 goes from unticked to ticked; the record then holds 1 and the option flag is true.
    QCOMPARE(e.enreg(7).valeur, 1);
    QVERIFY(e.programme->options.minimiserAuLieuDeMasquer);
    // Applied at once: the button's caption and the notification icon.
    QCOMPARE(e.bouton("cmdMask")->text(), QStringLiteral("&Minimiser"));
    QVERIFY(!e.pt.icone.estAffichee());
    QCOMPARE(e.texte("etiDate"), QStringLiteral("marque"));
    QVERIFY(e.fenetre->isEnabled());
}

void TestFrmConfig::luneEtForme()
{
    EssaiFenetre e(EssaiFenetre::le(2024, 3, 20));
    QVERIFY(e.demarre());
    QVERIFY(e.w("imaLune_0")->isVisible());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    // Box 8 controls box 9. While box 8 is in its post-click state, box 9 is disabled and shown
    // ticked; the second click enables box 9 again.
    QTest::mouseClick(chkOpt(f, 8), Qt::LeftButton);
    QVERIFY(!chkOpt(f, 9)->isEnabled());
    QVERIFY(chkOpt(f, 9)->isChecked());
    QTest::mouseClick(chkOpt(f, 8), Qt::LeftButton);
    QVERIFY(chkOpt(f, 9)->isEnabled());
    QTest::mouseClick(chkOpt(f, 8), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    // Three clicks leave box 8 as it was after the first. The record holds 8 as 1 and 9 as 0 while
    // box 9 still shows a tick, so a ticked box does not always mean a stored 1.
    QCOMPARE(e.enreg(8).valeur, 1);
    QCOMPARE(e.enreg(9).valeur, 0);
    QVERIFY(e.w("imaLune_0")->isHidden());
    QVERIFY(e.w("picLune")->isHidden());
    // Opened again: box 9 disabled, still ticked.
    f = ouvre(e);
    QVERIFY(f);
    QVERIFY(!chkOpt(f, 8)->isChecked());
    QVERIFY(!chkOpt(f, 9)->isEnabled());
    QVERIFY(chkOpt(f, 9)->isChecked());
    QTest::mouseClick(chkOpt(f, 8), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    QVERIFY(e.w("imaLune_0")->isVisible());
    QVERIFY(e.w("picLune")->isVisible());
}

void TestFrmConfig::apparenceAllerRetour()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    // The options file is snapshotted as bytes, so that the final comparison proves nothing was
    // written to it.
    const QByteArray avant = e.octets(QStringLiteral("NUVALDO.NV2"));
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    auto* apparence = w<QComboBox>(f, "combApparence");
    auto* ok = w<QPushButton>(f, "cmdOK");
    apparence->setCurrentText(QStringLiteral("Océan"));
    QVERIFY(ok->isEnabled());
    // Choosing the default skin again disables OK: the dialog compares against the stored value,
    // not against what was clicked.
    apparence->setCurrentText(QStringLiteral("Sahara(défaut)"));
    QVERIFY(!ok->isEnabled());
    // Enter on a disabled OK stores nothing either.
    QTest::keyClick(f, Qt::Key_Return);
    f->close();
    QTRY_VERIFY(!configOuverte());
    QCOMPARE(e.octets(QStringLiteral("NUVALDO.NV2")), avant);
}

void TestFrmConfig::nouvelleApparence()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    w<QComboBox>(f, "combApparence")->setCurrentText(QStringLiteral("Océan"));
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    // Océan is stored as 2. The main window is reloaded with its palette, which the colour check
    // below reads.
    QCOMPARE(e.enreg(10).valeur, 2);
    // Reloaded with the new colours: Océan's background is 187, 223, 253.
    QCOMPARE(e.fenetre->palette().color(QPalette::Window), QColor(187, 223, 253));
    QVERIFY(e.fenetre->isVisible());
    QVERIFY(e.fenetre->isEnabled());
}

// A damaged skin number paints with skin 0, and the list shows that one.
void TestFrmConfig::apparenceHorsLimites()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    // Skin 9 is written before the start. It lies outside the six entries of the list, and closing
    // without OK leaves it untouched in the record.
    e.option(10, 9);
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    QCOMPARE(w<QComboBox>(f, "combApparence")->currentText(), QStringLiteral("Sahara(défaut)"));
    QCOMPARE(f->palette().color(QPalette::Window), QColor(255, 224, 192));
    f->close();
    QCOMPARE(e.enreg(10).valeur, 9);
}

void TestFrmConfig::sansFichierDeLangue()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    // Every file in the lang folder is deleted. The combo box then has no entry, it and its label
    // are disabled, and the option texts fall back to the built-in French.
    for (const QString& nom : QDir(e.donnees() + QStringLiteral("lang")).entryList(QDir::Files))
        QVERIFY(QFile::remove(e.donnees() + QStringLiteral("lang/") + nom));
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    auto* langues = w<QComboBox>(f, "combLangue");
    QCOMPARE(langues->count(), 0);
    QVERIFY(!langues->isEnabled());
    QVERIFY(!w(f, "etiLangue")->isEnabled());
    QCOMPARE(chkOpt(f, 1)->text(), QStringLiteral("Afficher les 7 prochains jours au démarrage"));
    f->close();
}

void TestFrmConfig::sansSaints()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    QVERIFY(chkOpt(f, 5)->isEnabled());
    f->close();
    // Deleting the French saints file disables option 5 at the next opening, which shows the
    // dialog checks the file each time it opens.
    QVERIFY(QFile::remove(e.donnees() + QStringLiteral("fetes/FETES_FR.LNG")));
    f = ouvre(e);
    QVERIFY(f);
    QVERIFY(!chkOpt(f, 5)->isEnabled());
    f->close();
}

void TestFrmConfig::langueAnglaise()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    QCOMPARE(e.bouton("cmdAjout")->text(), QStringLiteral("&Ajouter un rappel"));
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    w<QComboBox>(f, "combLangue")->setCurrentText(QStringLiteral("English"));
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    QCOMPARE(e.enreg(11).valeur, 2057);
    // At once, on the same window, in English.
    QCOMPARE(e.bouton("cmdAjout")->text(), texteLangue("UK", "Base", "8"));
    QCOMPARE(e.bouton("cmdMask")->text(), texteLangue("UK", "Base", "11"));
    QVERIFY(e.fenetre->isVisible());
    // And the dialog itself speaks English from then on.
    f = ouvre(e);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), texteLangue("UK", "Tooltip", "12"));
    QCOMPARE(w<QComboBox>(f, "combLangue")->currentText(), QStringLiteral("English"));
    f->close();
    // And at the next start.
    QVERIFY(e.demarre());
    QCOMPARE(e.bouton("cmdAjout")->text(), texteLangue("UK", "Base", "8"));
}

void TestFrmConfig::demarrageAutomatique()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    const QString entree = e.tmp.filePath(QStringLiteral("autostart/nuvaldo.desktop"));
    // The entry is removed first, so that the dialog offers the button instead of the confirmation
    // label.
    QFile::remove(entree);
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    auto* bouton = w<QPushButton>(f, "cmdDemarrage");
    auto* etiquette = w<QLabel>(f, "etiDemarrage");
    QVERIFY(bouton->isVisible());
    QVERIFY(etiquette->isHidden());
    QTest::mouseClick(bouton, Qt::LeftButton);
    QVERIFY(bouton->isHidden());
    QVERIFY(etiquette->isVisible());
    QCOMPARE(etiquette->text(), QStringLiteral("Le démarrage automatique a été activé"));
    // The label takes the button's place, at the same top coordinate.
    QCOMPARE(etiquette->geometry().top(), bouton->geometry().top());
    QVERIFY(QFile::exists(entree));
    // Record 5 has its nombre field set to 1, and the desktop entry is written without OK being
    // pressed.
    QCOMPARE(e.enreg(5).nombre, qint16(1));
    // Independent of OK and cancel; the button is back at the next opening.
    f->close();
    QTRY_VERIFY(!configOuverte());
    QVERIFY(QFile::exists(entree));
    f = ouvre(e);
    QVERIFY(f);
    QVERIFY(w(f, "cmdDemarrage")->isVisible());
    QVERIFY(w(f, "etiDemarrage")->isHidden());
    f->close();
}

void TestFrmConfig::nomsAccessibles()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    QCOMPARE(controlesSansNom(f), QStringList());
    f->close();
}

// The boxes of the notifications follow the window's rules: OK enabled only
// while something differs, stored on OK, and at once in effect: the warnings
// of the coming days arrive without waiting for tomorrow.
void TestFrmConfig::notificationsEtAvance()
{
    EssaiFenetre e(EssaiFenetre::le(2026, 7, 13));
    // On 13 July, the reminder for the 13th is due today and the one for the 15th is two days
    // ahead. At the start, only today's reminder is notified.
    e.ecritRappels({"13/07 - Treize", "15/07 - Quinze"});
    QVERIFY(e.demarre());
    QTRY_COMPARE(e.pt.notifications.montrees.size(), 1);
    QCOMPARE(e.pt.notifications.montrees.at(0).corps, QStringLiteral("Treize"));
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    auto* notifications = w<QCheckBox>(f, "chkNotifications");
    auto* avance = w<QSpinBox>(f, "spinAvance");
    auto* ok = w<QPushButton>(f, "cmdOK");
    QCOMPARE(notifications->text(), QStringLiteral("Notifications sur le bureau"));
    QVERIFY(notifications->isChecked());
    QCOMPARE(avance->value(), 0);
    // Zero shows the special text "non", and the spin box reaches at most 30 days.
    QCOMPARE(avance->text(), QStringLiteral("non"));
    QCOMPARE(avance->maximum(), 30);
    // Off, the warning means nothing and waits.
    QTest::mouseClick(notifications, Qt::LeftButton);
    QVERIFY(ok->isEnabled());
    QVERIFY(!avance->isEnabled());
    QTest::mouseClick(notifications, Qt::LeftButton);
    QVERIFY(!ok->isEnabled());
    QVERIFY(avance->isEnabled());
    avance->setValue(2);
    QVERIFY(ok->isEnabled());
    avance->setValue(0);
    QVERIFY(!ok->isEnabled());
    avance->setValue(2);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    QCOMPARE(e.programme->reglages.joursAvance(), 2);
    // Today's reminder was said already: only the warning comes.
    QTRY_COMPARE(e.pt.notifications.montrees.size(), 2);
    QCOMPARE(e.pt.notifications.montrees.at(1).corps,
             QStringLiteral("Bientôt :\nMercredi 15 juillet 2026 : Quinze (dans 2 jours)"));
    f = ouvre(e);
    QVERIFY(f);
    QCOMPARE(w<QSpinBox>(f, "spinAvance")->value(), 2);
    f->close();
}

void TestFrmConfig::notificationsCoupees()
{
    // The clock starts one minute before midnight, so that the day change below is reached by
    // moving it to 00:00:30 on the 14th and calling tic().
    EssaiFenetre e(EssaiFenetre::le(2026, 7, 13, 23, 59));
    e.ecritRappels({"14/07 - Quatorze"});
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    QTest::mouseClick(w<QCheckBox>(f, "chkNotifications"), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    QVERIFY(!e.programme->reglages.notifications());
    // Nothing at the day change, though the window shows the day's reminder.
    e.pt.horloge.regle(EssaiFenetre::le(2026, 7, 14, 0, 0).addSecs(30));
    e.fenetre->tic();
    QTRY_COMPARE(e.texte("etiDate"), QStringLiteral("Mardi 14 juillet 2026"));
    // The notification is given from the event loop, once the window is filled.
    QCoreApplication::processEvents();
    QVERIFY(e.pt.notifications.montrees.isEmpty());
    QVERIFY(e.pt.icone.messages.isEmpty());
    QCOMPARE(e.texte("etiRappel"), QStringLiteral("Quatorze"));
}

// Ages switched off show the year as typed at once, on the window and in the
// 8-day list, and the file keeps it.
void TestFrmConfig::agesAussitot()
{
    EssaiFenetre e(EssaiFenetre::le(2026, 3, 5));
    e.ecritRappels({"05/03 - Anniversaire de Léa (1985)"});
    QVERIFY(e.demarre());
    // 2026 minus 1985 gives the 41 years shown while ages are on.
    QCOMPARE(e.texte("etiRappel"), QStringLiteral("Anniversaire de Léa (41 ans)"));
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    auto* ages = w<QCheckBox>(f, "chkAges");
    QCOMPARE(ages->text(), QStringLiteral("Afficher l'âge des anniversaires"));
    QVERIFY(ages->isChecked());
    QTest::mouseClick(ages, Qt::LeftButton);
    QVERIFY(w<QPushButton>(f, "cmdOK")->isEnabled());
    QTest::mouseClick(w<QPushButton>(f, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!configOuverte());
    QVERIFY(!e.programme->reglages.ages());
    // With ages off, the year typed, (1985), returns on the window, and the reminder file still
    // holds it as typed.
    QTRY_COMPARE(e.texte("etiRappel"), QStringLiteral("Anniversaire de Léa (1985)"));
    QVERIFY(e.octets(QStringLiteral("NUVALDO.NVD")).contains("(1985)"));
    // One notification for the day, not one more for the reload.
    QCOMPARE(e.pt.notifications.montrees.size(), 1);
}

void TestFrmConfig::captures_data()
{
    lignesCaptures(QStringLiteral("config"));
}

void TestFrmConfig::captures()
{
    if (!captureDemandee())
        QSKIP("NUVALDO_CAPTURES names no folder");
    QFETCH(QLocale, locale);
    QFETCH(QString, nom);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1), locale);
    QVERIFY(e.demarre());
    frmConfig* f = ouvre(e);
    QVERIFY(f);
    // The main window is captured as well as the dialog. The dialog is captured again after the
    // autostart button and box 8 change it, under the "-modifiee" suffix.
    capture(e.fenetre.get(), nom + QStringLiteral("-principale"));
    capture(f, nom);
    QTest::mouseClick(w<QPushButton>(f, "cmdDemarrage"), Qt::LeftButton);
    QTest::mouseClick(chkOpt(f, 8), Qt::LeftButton);
    capture(f, nom + QStringLiteral("-modifiee"));
    f->close();
}

QTEST_MAIN(TestFrmConfig)
#include "tst_frmconfig.moc"
