// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FichierTexte.h"
#include "gui/Accessibilite.h"
#include "gui/about/frmApropos.h"
#include "gui/about/frmLogiciels.h"
#include "gui/main/Capture.h"
#include "gui/main/EssaiFenetre.h"
#include "gui/main/OuvertureFenetres.h"

#include <QApplication>
#include <QListWidget>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Returns the first top-level window of type T that is visible, or null when there is none. A
// hidden instance is passed over, so once a window closes this gives null even while the widget
// object still exists, which lets QTRY_VERIFY wait for a window to go away.
template <typename T> T* ouverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Copies the text of each row in row order, so a whole list can be checked with one QCOMPARE; an
// empty list gives an empty QStringList.
QStringList lignes(const QListWidget* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

// Flag i is looked up by its object name, e.g. i = 3 gives "imaF_3"; the result is null when the
// window has no such child.
QLabel* drapeau(const QWidget* f, int i)
{
    return f->findChild<QLabel*>(QStringLiteral("imaF_%1").arg(i));
}

} // namespace

// Each slot builds its own EssaiFenetre, opens the about window through the main window's icon,
// checks one behaviour and closes what it opened, so no window carries over from one slot to the
// next.
class TestFrmApropos : public QObject
{
    Q_OBJECT

private slots:
    void ouverture();
    void coucou();
    void onzeLangues();
    void drapeauEtLigne();
    void liens();
    void autresLogiciels();
    void rapportALaDemande_data();
    void rapportALaDemande();
    void aideLicence_data();
    void aideLicence();
    void nomsAccessibles();
    void captures_data();
    void captures();
};

void TestFrmApropos::ouverture()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    // The main window is disabled while the about window is open and must be enabled again once
    // the about window has closed.
    QVERIFY(!e.fenetre->isEnabled());
    QCOMPARE(f->windowTitle(), QStringLiteral("A propos de Nuvaldo"));
    QCOMPARE(f->findChild<QLabel*>("etiTitreListe")->text(),
             QStringLiteral(" LANGUE - TRADUCTEUR"));
    // The four shipped language files.
    const auto* liste = f->findChild<QListWidget*>("lisTraducteurs");
    // Rows come in the order of the languages' English names, each followed by its local name in
    // brackets when it differs, then the translator.
    QCOMPARE(
        lignes(liste),
        (QStringList{"English - Nuvaldo team", "French (Français) - Équipe Nuvaldo",
                     "German (Deutsch) - Nuvaldo-Team", "Spanish (Español) - Equipo Nuvaldo"}));
    const QStringList bulles{" English ", " Français ", " Deutsch ", " Español "};
    // The middle of each flag: the red cross of the Union flag, the white
    // band of the French one, the red band of the German one, the yellow
    // band of the Spanish one.
    const QList<QColor> milieux{QColor(0xc8, 0x10, 0x2e), Qt::white, QColor(0xdd, 0x00, 0x00),
                                QColor(0xf1, 0xbf, 0x00)};
    // Ten flag labels exist whatever the number of languages; only as many as there are rows are
    // shown, here the first four.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(drapeau(f, i)->isVisible(), i < 4);
        if (i >= 4)
            continue;
        QCOMPARE(drapeau(f, i)->toolTip(), bulles.at(i));
        const QImage image = drapeau(f, i)->pixmap().toImage();
        // The centre pixel of each flag image is compared with the colour of that flag's middle,
        // so two flags swapped between rows fail here.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), milieux.at(i));
    }
    // Right edges together, bottom at the main window's height.
    const QRect principale = e.fenetre->frameGeometry();
    // The about window is placed so that its right and bottom frame edges line up with the main
    // window's.
    QCOMPARE(f->frameGeometry().right(), principale.right());
    QCOMPARE(f->frameGeometry().bottom(), principale.bottom());
    QTest::mouseClick(f->findChild<QPushButton*>("cmdAide"), Qt::LeftButton);
    // The help over the about window, usable while it stays modal.
    frmAide* aide = aideOuverte();
    QVERIFY(aide);
    QCOMPARE(aide->windowTitle(), QStringLiteral("Aide de Nuvaldo"));
    // The help opens as the active modal widget above the about window and hands no document to
    // the desktop, so it is shown inside the program.
    QCOMPARE(QApplication::activeModalWidget(), aide);
    QVERIFY(e.pt.shell.documentsOuverts.isEmpty());
    QTest::keyClick(aide, Qt::Key_Escape);
    QTRY_VERIFY(!aideOuverte());
    QVERIFY(f->isVisible());
    QTest::keyClick(f, Qt::Key_Escape);
    QTRY_VERIFY(!ouverte<frmApropos>());
    QVERIFY(e.fenetre->isEnabled());
}

// On a Belgian French system, 14 s after opening, for 1.5 s.
void TestFrmApropos::coucou()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1), QLocale(QLocale::French, QLocale::Belgium));
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    // Both timers are running as soon as the window opens; their intervals are checked before the
    // test shortens them.
    auto* timPat = f->findChild<QTimer*>("timPat");
    auto* timFin = f->findChild<QTimer*>("timFin");
    QCOMPARE(timPat->interval(), 14000);
    QCOMPARE(timFin->interval(), 1500);
    QVERIFY(timPat->isActive());
    QVERIFY(timFin->isActive());
    auto* coucou = f->findChild<QLabel*>("etiCoucou");
    QVERIFY(coucou->isHidden());
    timFin->stop();
    // Stopping timFin and restarting timPat with a 1 ms interval brings the greeting at once
    // instead of after 14 s.
    timPat->start(1);
    QTRY_VERIFY(coucou->isVisible());
    // The greeting names the country of the Belgian locale. While it shows, Image1 is visible,
    // Image2 is hidden, timFin is armed again and timPat has stopped.
    QCOMPARE(coucou->text(), QStringLiteral("Coucou ! à la Belgique !"));
    QVERIFY(f->findChild<QLabel*>("Image1")->isVisible());
    QVERIFY(f->findChild<QLabel*>("Image2")->isHidden());
    QVERIFY(timFin->isActive());
    QVERIFY(!timPat->isActive());
    timFin->start(1);
    // When timFin fires, the greeting hides and Image2 comes back.
    QTRY_VERIFY(coucou->isHidden());
    QVERIFY(f->findChild<QLabel*>("Image2")->isVisible());
    // A click on the picture greets without the region.
    QTest::mouseClick(f->findChild<QLabel*>("Image2"), Qt::LeftButton);
    QVERIFY(coucou->isVisible());
    QCOMPARE(coucou->text(), QStringLiteral("Coucou !"));
    // A click on Image1 while the greeting shows hides it again.
    QTest::mouseClick(f->findChild<QLabel*>("Image1"), Qt::LeftButton);
    QVERIFY(coucou->isHidden());
    f->close();
}

void TestFrmApropos::onzeLangues()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    // Seven extra language files whose English and local names are "Z" plus the code and whose
    // author is "A", so with the four shipped ones there are eleven rows for ten flags.
    for (const char* code : {"IT", "NL", "PT", "DA", "SV", "FI", "TR"}) {
        QFile f(e.donnees() + QStringLiteral("lang/Nuvaldo_%1.lng").arg(QLatin1String(code)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Infos]\r\nLangInEnglish=Z") + code + "\r\nLangInLocal=Z" + code +
                "\r\nAuteur=A\r\n");
    }
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    // Sorted by English name the new rows are ZDA at 4, ZFI, ZIT, ZNL, ZPT, then ZSV at 9 and ZTR
    // at 10, one past the last flag index.
    QCOMPARE(f->findChild<QListWidget*>("lisTraducteurs")->count(), 11);
    for (int i = 0; i < 10; ++i)
        QVERIFY(drapeau(f, i)->isVisible());
    // Row 10 ("ZTR - A") has no flag; row 9 is "ZSV - A".
    QCOMPARE(drapeau(f, 9)->toolTip(), QStringLiteral(" ZSV "));
    f->close();
}

void TestFrmApropos::drapeauEtLigne()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    auto* liste = f->findChild<QListWidget*>("lisTraducteurs");
    // A click on flag 2 selects row 2 and draws a Box frame around that flag alone; a click on row
    // 1 in the list then moves the frame to flag 1, so the link works both ways.
    QTest::mouseClick(drapeau(f, 2), Qt::LeftButton);
    QCOMPARE(liste->currentRow(), 2);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(drapeau(f, i)->frameShape(), i == 2 ? QFrame::Box : QFrame::NoFrame);
    const QRect ligne1 = liste->visualItemRect(liste->item(1));
    // The click goes to the viewport at the row's centre because an item view takes its mouse
    // events on its viewport.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ligne1.center());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(drapeau(f, i)->frameShape(), i == 1 ? QFrame::Box : QFrame::NoFrame);
    f->close();
}

void TestFrmApropos::liens()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    QCOMPARE(f->findChild<QLabel*>("etiAdresse1")->text(),
             QStringLiteral("Logiciel réalisé par Équipe Nuvaldo"));
    QCOMPARE(f->findChild<QLabel*>("etiAdresse1")->toolTip(),
             QStringLiteral(" CLIC = aller sur le site de l'auteur "));
    // The author line and the email label each hand one address to the desktop shell, in click
    // order.
    QTest::mouseClick(f->findChild<QLabel*>("etiAdresse1"), Qt::LeftButton);
    QTest::mouseClick(f->findChild<QLabel*>("etiEmail"), Qt::LeftButton);
    QCOMPARE(e.pt.shell.adressesOuvertes,
             (QList<QUrl>{Apropos::adresseSite, QUrl("mailto:contact@nuvaldo.example.org")}));
    // A failure changes nothing.
    e.pt.shell.ouvertureReussie = false;
    QTest::mouseClick(f->findChild<QLabel*>("etiEmail"), Qt::LeftButton);
    QVERIFY(e.pt.dialogues.boites.isEmpty());
    QVERIFY(f->isVisible());
    f->close();
}

void TestFrmApropos::autresLogiciels()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    auto* cmdLogs = f->findChild<QPushButton*>("cmdLogs");
    QCOMPARE(cmdLogs->text(), QStringLiteral("Découvrez mes autres logiciels"));
    // cmdLogs opens a second window that describes another program.
    QTest::mouseClick(cmdLogs, Qt::LeftButton);
    auto* l = ouverte<frmLogiciels>();
    QVERIFY(l);
    QCOMPARE(l->findChild<QLabel*>("etiNom")->text(), QStringLiteral("nuvaldo-calcul"));
    QVERIFY(l->findChild<QLabel*>("etiDescription")->text().contains(QStringLiteral("Lune")));
    // The tool's own section of the home page, not the maker's page.
    QTest::mouseClick(l->findChild<QPushButton*>("cmdSite"), Qt::LeftButton);
    QCOMPARE(e.pt.shell.adressesOuvertes,
             QList<QUrl>{QUrl("https://nuvaldo.example.org/#nuvaldo-calcul")});
    // Every control of that window must have an accessible name.
    QCOMPARE(controlesSansNom(l), QStringList());
    // Escape closes only that window; the about window stays visible behind it.
    QTest::keyClick(l, Qt::Key_Escape);
    QTRY_VERIFY(!ouverte<frmLogiciels>());
    QVERIFY(f->isVisible());
    f->close();
}

void TestFrmApropos::rapportALaDemande_data()
{
    // One row writes the report normally; the other switches the program's writes to read-only
    // first, so writing the report fails.
    QTest::addColumn<bool>("lectureSeule");
    QTest::newRow("written") << false;
    QTest::newRow("read-only run") << true;
}

// The diagnostic report made from the about window, whatever the regional
// settings: written and handed to the desktop, or the user told why not.
void TestFrmApropos::rapportALaDemande()
{
    QFETCH(bool, lectureSeule);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(demarreAvecRappels(e));
    // The system as it is when the report is asked for.
    e.pt.infos.produit = QStringLiteral("Fedora Linux 40");
    // This is done before the click, so the report's write is refused.
    if (lectureSeule)
        e.programme->ecritures.passeEnLectureSeule();
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    auto* bouton = f->findChild<QPushButton*>("cmdRapport");
    QCOMPARE(bouton->text(), QStringLiteral("&Rapport de diagnostic"));
    QCOMPARE(bouton->toolTip(),
             QStringLiteral(" Écrit le fichier Infos_Nuvaldo.txt, qui décrit les réglages "
                            "régionaux de votre ordinateur, et l'ouvre "));
    QTest::mouseClick(bouton, Qt::LeftButton);
    const QString chemin = e.donnees() + QStringLiteral("Infos_Nuvaldo.txt");
    // On failure there is no file and no document is opened, and exactly one dialog appears whose
    // text starts with the report's path; QVERIFY2 prints the whole text if that check fails.
    if (lectureSeule) {
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(e.pt.shell.documentsOuverts.isEmpty());
        QCOMPARE(e.pt.dialogues.boites.size(), 1);
        QVERIFY2(e.pt.dialogues.boites.first().texte.startsWith(
                     QStringLiteral("Le rapport ") + chemin +
                     QStringLiteral(" n'a pas pu être écrit.\n")),
                 qPrintable(e.pt.dialogues.boites.first().texte));
    } else {
        QCOMPARE(e.pt.shell.documentsOuverts, QStringList{chemin});
        QVERIFY(e.pt.dialogues.boites.isEmpty());
        // On success the file is read back: its first line gives the program's name and version,
        // and a line holds the product value set above.
        const QStringList lignes = FichierTexte::litLignes(chemin);
        QCOMPARE(lignes.first(), QStringLiteral("NUVALDO 1.0.0"));
        QVERIFY(lignes.contains(QStringLiteral("Produit : Fedora Linux 40")));
        QVERIFY(lignes.contains(QStringLiteral("NB2")));
    }
    QVERIFY(f->isVisible());
    f->close();
}

void TestFrmApropos::aideLicence_data()
{
    // Each row gives a locale and two passages its help page must contain: the grant of the right
    // to redistribute and modify, and the no-warranty notice.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("octroi");
    QTest::addColumn<QString>("garantie");
    // The notice the licence asks for, and its usual French translation.
    QTest::newRow("français")
        << QLocale(QLocale::French, QLocale::France)
        << "vous pouvez le redistribuer ou le modifier suivant les termes de la Licence publique "
           "générale GNU (GNU General Public License) telle que publiée par la Free Software "
           "Foundation, soit la version 3 de la licence, soit (à votre gré) toute version "
           "ultérieure."
        << "SANS AUCUNE GARANTIE";
    QTest::newRow("anglais")
        << QLocale(QLocale::English, QLocale::UnitedKingdom)
        << "you can redistribute it and/or modify it under the terms of the GNU General Public "
           "License as published by the Free Software Foundation, either version 3 of the "
           "License, or (at your option) any later version."
        << "WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or "
           "FITNESS FOR A PARTICULAR PURPOSE.";
}

// The help the about window opens says under which licence Nuvaldo is free.
void TestFrmApropos::aideLicence()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, octroi);
    QFETCH(QString, garantie);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1), locale);
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    QTest::mouseClick(f->findChild<QPushButton*>("cmdAide"), Qt::LeftButton);
    frmAide* aide = aideOuverte();
    QVERIFY(aide);
    auto* page = aide->findChild<QTextBrowser*>(QStringLiteral("txtAide"));
    // simplified() turns line breaks and runs of spaces into single spaces, so a passage wrapped
    // over several lines still matches the one-line strings; on a failure the last 600 characters
    // are printed.
    const QString texte = page->document()->toPlainText().simplified();
    QVERIFY2(texte.contains(octroi), qPrintable(texte.right(600)));
    QVERIFY(texte.contains(garantie));
    // The licence's web address must appear in every language.
    QVERIFY(texte.contains(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")));
    QTest::keyClick(aide, Qt::Key_Escape);
    QTRY_VERIFY(!aideOuverte());
    f->close();
}

void TestFrmApropos::nomsAccessibles()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(e.demarre());
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    // An empty list means every control a person uses in the about window has a name a screen
    // reader can read.
    QCOMPARE(controlesSansNom(f), QStringList());
    f->close();
}

void TestFrmApropos::captures_data()
{
    lignesCaptures(QStringLiteral("apropos"), QLocale(QLocale::French, QLocale::Belgium));
}

void TestFrmApropos::captures()
{
    // Pictures are taken only when captureDemandee() is true; otherwise the test is skipped.
    if (!captureDemandee())
        QSKIP("NUVALDO_CAPTURES names no folder");
    QFETCH(QLocale, locale);
    QFETCH(QString, nom);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1), locale);
    QVERIFY(e.demarre());
    // A fifth language file, with characters outside ASCII in its names, adds a row with a flag so
    // the picture shows more than the shipped languages.
    QFile turc(e.donnees() + QStringLiteral("lang/Nuvaldo_TR.lng"));
    QVERIFY(turc.open(QIODevice::WriteOnly));
    turc.write("[Infos]\r\nLangInEnglish=Turkish\r\nLangInLocal=Türkçe\r\nAuteur=Ayşe\r\n");
    turc.close();
    e.clicIcone("imaApropos_0");
    auto* f = ouverte<frmApropos>();
    QVERIFY(f);
    // Flag 1 is selected so that its frame appears in the first picture.
    QTest::mouseClick(drapeau(f, 1), Qt::LeftButton);
    capture(f, nom);
    // The same timer shortcut as in coucou, so the second picture shows the greeting.
    f->findChild<QTimer*>("timFin")->stop();
    f->findChild<QTimer*>("timPat")->start(1);
    QTRY_VERIFY(f->findChild<QLabel*>("etiCoucou")->isVisible());
    capture(f, nom + QStringLiteral("-coucou"));
    QTest::mouseClick(f->findChild<QPushButton*>("cmdLogs"), Qt::LeftButton);
    auto* l = ouverte<frmLogiciels>();
    QVERIFY(l);
    // The picture of the other-programs window is named from the last two characters of the row's
    // name, e.g. a name ending in "fr" gives "logiciels-fr".
    capture(l, QStringLiteral("logiciels-") + nom.right(2));
    l->close();
    f->close();
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared,
// each _data slot supplying the rows of the test that shares its name.
QTEST_MAIN(TestFrmApropos)
#include "tst_frmapropos.moc"
