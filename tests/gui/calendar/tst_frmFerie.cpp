// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/FetesMobiles.h"
#include "gui/Accessibilite.h"
#include "gui/BancProgramme.h"
#include "gui/calendar/frmFerie.h"
#include "gui/widgets/Twips.h"
#include "prefs/Preferences.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>

namespace {

// Test bench that owns one holidays window, with helpers that find its controls by object name.
struct Banc : BancProgramme
{
    using BancProgramme::BancProgramme;
    // Puts the clock at 10:00 on the given day in the given locale; tests using the inherited
    // constructors see the year 2025, as ouvertureFrance shows.
    Banc(const QLocale& locale, QDate aujourdhui)
        : BancProgramme(locale, QDateTime(aujourdhui, QTime(10, 0)))
    {
    }
    // fenetre is a QPointer, null once the window has deleted itself (as fermeture allows), and
    // deleting null does nothing.
    ~Banc() { delete fenetre; }

    // Only warns if the window is not active, so tests still run; ajoutParLeClavier and
    // saisieRefusee then depend on focus.
    frmFerie* ouvre()
    {
        fenetre = new frmFerie(p, hote);
        fenetre->ouvre();
        if (!QTest::qWaitForWindowActive(fenetre))
            qWarning("the holidays window is not active");
        return fenetre;
    }

    // Returns null when no child has that name, so a wrong name fails at the first use.
    template <typename T> T* controle(const char* nom) const
    {
        return fenetre->findChild<T*>(QString::fromLatin1(nom));
    }
    QPushButton* bouton(const char* nom) const { return controle<QPushButton>(nom); }
    QStringList lignes(const char* liste) const
    {
        QStringList l;
        const QListWidget* w = controle<QListWidget>(liste);
        for (int i = 0; i < w->count(); ++i)
            l << w->item(i)->text();
        return l;
    }

    QPointer<frmFerie> fenetre;
};

void tape(QWidget* w, const QString& texte)
{
    tapeTexte(w, texte);
}

} // namespace

class TestFrmFerie : public QObject
{
    Q_OBJECT

private slots:
    void ouvertureFrance();
    void ouvertureQuebec();
    void ajoutParLeClavier();
    void saisieRefusee_data();
    void saisieRefusee();
    void raccourciTexte();
    void effacement();
    void anneesSuivantes();
    void autresDates_data();
    void autresDates();
    void sansAutresDates();
    void fermeture();
    void nomsAccessibles();
};

void TestFrmFerie::ouvertureFrance()
{
    Banc b;
    frmFerie* f = b.ouvre();
    // Opening disables the main window through the host, and this is its only call so far.
    QCOMPARE(b.hote.appels, QStringList{u"activeFenetrePrincipale(false)"_qs});
    QCOMPARE(f->windowTitle(), u"Connaître le jour de la semaine d'une date spéciale"_qs);
    QCOMPARE(b.controle<QLabel>("etiAn")->text(), u"Année 2025"_qs);
    QCOMPARE(b.lignes("lisVariables").size(), 4);
    // Every entry shows, the list no higher than its design height needs.
    auto* variables = b.controle<QListWidget>("lisVariables");
    // A scroll bar maximum of 0 means every row is visible without scrolling.
    QCOMPARE(variables->verticalScrollBar()->maximum(), 0);
    QVERIFY(variables->height() < twips(1230, *f));
    const QStringList fixes = b.lignes("lisFixes");
    QCOMPARE(fixes.first(), u"Jour de l'an - mercredi 1er janvier"_qs);
    QVERIFY(fixes.contains(u"Fête du travail - jeudi 1er mai"_qs));
    QCOMPARE(fixes.last(), u"Noël - jeudi 25 décembre"_qs);
    // The form opens at its closed design height; ajoutParLeClavier shows it growing to 7740 while
    // the entry boxes are open.
    QCOMPARE(f->height(), twips(6765, *f));
    QVERIFY(!b.bouton("cmdEfface")->isEnabled());
    QVERIFY(b.bouton("cmdAnnule")->isDefault());
}

void TestFrmFerie::ouvertureQuebec()
{
    Banc b(QLocale(QLocale::French, QLocale::Canada), QDate(2024, 6, 1));
    frmFerie* f = b.ouvre();
    QCOMPARE(
        b.lignes("lisVariables"),
        (QStringList{u"Pâques - dimanche 31 mars"_qs, u"Ascension - jeudi 9 mai"_qs,
                     u"Pentecôte : dimanche 19 mai"_qs, u"Journée des Patriotes : lundi 20 mai"_qs,
                     u"Fête du travail : lundi 2 septembre"_qs,
                     u"Journée d'Action de Grâce : lundi 14 octobre"_qs}));
    auto* variables = b.controle<QListWidget>("lisVariables");
    // With six entries the list grows past its design height yet still shows every row.
    QVERIFY(variables->height() >= twips(1230, *f));
    QCOMPARE(variables->verticalScrollBar()->maximum(), 0);
}

void TestFrmFerie::ajoutParLeClavier()
{
    Banc b;
    frmFerie* f = b.ouvre();
    const int avant = b.lignes("lisFixes").size();
    // Opening the entry boxes grows the form and disables the button that opened them.
    QTest::mouseClick(b.bouton("cmdAjout"), Qt::LeftButton);
    QCOMPARE(f->height(), twips(7740, *f));
    QVERIFY(!b.bouton("cmdAjout")->isEnabled());
    auto* jour = b.controle<QLineEdit>("txt_0");
    auto* mois = b.controle<QLineEdit>("txt_1");
    auto* nom = b.controle<QPlainTextEdit>("txt_2");
    // Focus moves from day to month to name as each part is typed, with no Tab.
    QVERIFY(jour->hasFocus());
    tape(jour, u"14"_qs);
    QVERIFY(mois->hasFocus());
    tape(mois, u"2"_qs);
    QVERIFY(nom->hasFocus());
    // Validate stays off until a name is typed, then becomes the default button, so Return in the
    // name box validates.
    QVERIFY(!b.bouton("cmdValider")->isEnabled());
    tape(nom, u"Saint-Valentin"_qs);
    QVERIFY(b.bouton("cmdValider")->isDefault());
    QTest::keyClick(nom, Qt::Key_Return);

    const QStringList fixes = b.lignes("lisFixes");
    QCOMPARE(fixes.size(), avant + 1);
    // The new date goes in date order: 14 February comes right after 1 January, at row 1, which is
    // also selected.
    QCOMPARE(fixes.at(1), u"Saint-Valentin - vendredi 14 février"_qs);
    QCOMPARE(b.controle<QListWidget>("lisFixes")->currentRow(), 1);
    // After the entry the form shrinks back, the boxes are emptied, focus goes to cmdAjout and
    // cmdAnnule is default again.
    QCOMPARE(f->height(), twips(6765, *f));
    QVERIFY(jour->text().isEmpty() && mois->text().isEmpty() && nom->toPlainText().isEmpty());
    QVERIFY(b.bouton("cmdAjout")->isEnabled());
    QVERIFY(b.bouton("cmdAjout")->hasFocus());
    QVERIFY(b.bouton("cmdAnnule")->isDefault());
    // The stored count and the options both become one more than before: with N fixed days, N + 1.
    QCOMPARE(b.p.prefs.lit(Enreg::kOrdreJourMois).nombre, avant + 1);
    QCOMPARE(b.p.options.nbJoursFixes, avant + 1);
    QVERIFY(b.pt.dialogues.boites.isEmpty());
}

void TestFrmFerie::saisieRefusee_data()
{
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("message");
    // Only the day is typed in the "lettre" row, since its month is empty.
    QTest::newRow("lettre") << "3a"
                            << ""
                            << "Ce sont des chiffres qu'il faut inscrire !";
    QTest::newRow("31 avril") << "31"
                              << "4"
                              << "En avril il n'y a pas 31 jours...";
    QTest::newRow("30 février") << "30"
                                << "2"
                                << "Le mois de février n'a pas 30 jours...";
}

void TestFrmFerie::saisieRefusee()
{
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QString, message);
    Banc b;
    b.ouvre();
    QTest::mouseClick(b.bouton("cmdAjout"), Qt::LeftButton);
    auto* boiteJour = b.controle<QLineEdit>("txt_0");
    tape(boiteJour, jour);
    if (!mois.isEmpty())
        tape(b.controle<QLineEdit>("txt_1"), mois);
    // One message per refusal; the day box is emptied and keeps focus, so the user types the day
    // again.
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    QCOMPARE(b.pt.dialogues.boites.first().texte, message);
    QVERIFY(boiteJour->text().isEmpty());
    QVERIFY(boiteJour->hasFocus());
    QVERIFY(!b.bouton("cmdValider")->isEnabled());
}

// Ctrl+1 puts the first icon text, as in the reminder editors.
void TestFrmFerie::raccourciTexte()
{
    Banc b;
    // Four icon texts, two empty; only the first is used here.
    b.p.options.textesIcones = {u"Anniversaire de"_qs, u"Fête de"_qs, QString(), QString()};
    b.ouvre();
    QTest::mouseClick(b.bouton("cmdAjout"), Qt::LeftButton);
    auto* nom = b.controle<QPlainTextEdit>("txt_2");
    nom->setFocus();
    QTest::keyClick(nom, Qt::Key_1, Qt::ControlModifier);
    // The text is followed by a space.
    QCOMPARE(nom->toPlainText(), u"Anniversaire de "_qs);
}

void TestFrmFerie::effacement()
{
    Banc b;
    b.ouvre();
    QStringList attendu = b.lignes("lisFixes");
    auto* liste = b.controle<QListWidget>("lisFixes");
    // Removing row 1 leaves every other row in order.
    liste->setCurrentRow(1);
    QVERIFY(b.bouton("cmdEfface")->isEnabled());
    QTest::mouseClick(b.bouton("cmdEfface"), Qt::LeftButton);
    attendu.removeAt(1);
    QCOMPARE(b.lignes("lisFixes"), attendu);
    // No row is selected after the removal, so cmdEfface turns off.
    QVERIFY(!b.bouton("cmdEfface")->isEnabled());
    QCOMPARE(b.p.prefs.lit(Enreg::kOrdreJourMois).nombre, attendu.size());
    // The records hold the list as shown.
    JoursFixes relus(b.p.prefs, b.p.locale);
    relus.lit();
    QCOMPARE(relus.lignes(2025, true), attendu);
    QCOMPARE(b.p.prefs.lit(Enreg::kPremierJourFixe + 1).texte, u"Fête nationale"_qs);
}

void TestFrmFerie::anneesSuivantes()
{
    Banc b(QLocale(QLocale::French, QLocale::Canada), QDate(2024, 6, 1));
    // As the main window fills them at start.
    b.p.fetesAnneeCourante = Calendrier::calculeFetesMobiles(
        2024, b.p.langue.lcidSysteme, QDate(2024, 6, 1), b.p.regional.fuseauHoraire);
    b.ouvre();
    QTest::mouseClick(b.bouton("cmdNext"), Qt::LeftButton);
    QCOMPARE(b.controle<QLabel>("etiAn")->text(), u"Année 2025"_qs);
    // Labour Day moves from 2 September in 2024 to 1 September in 2025.
    QVERIFY(b.lignes("lisVariables").contains(u"Fête du travail : lundi 1er septembre"_qs));
    QVERIFY(b.lignes("lisFixes").contains(u"Noël - jeudi 25 décembre"_qs));
    // The main window keeps the feasts of its own year.
    QCOMPARE(b.p.fetesAnneeCourante.feteDuTravail, QDate(2024, 9, 2));
    QCOMPARE(b.p.fetesAnneeCourante.journeePatriotes, QDate(2024, 5, 20));
    // Three steps back from 2025 reach 2022.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(b.bouton("cmdPrev"), Qt::LeftButton);
    QCOMPARE(b.controle<QLabel>("etiAn")->text(), u"Année 2022"_qs);
}

void TestFrmFerie::autresDates_data()
{
    QTest::addColumn<QLocale>("locale");
    // Empty: the zone the platform gives at start.
    QTest::addColumn<QByteArray>("fuseau");
    QTest::addColumn<QString>("texte");
    // Last Sundays of March and October 2025; Mother's day on the last
    // Sunday of May, Pentecost being 8 June.
    QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << QByteArray()
                            << u"Passage à l'heure d'été : dimanche 30 mars 2025\n"
                               u"Passage à l'heure d'hiver : dimanche 26 octobre 2025\n\n"
                               u"Fête des mères : dimanche 25 mai 2025\n"_qs;
    // Toronto changes on the second Sunday of March and the first of
    // November; Mother's day on the second Sunday of May.
    QTest::newRow("Québec, heure de Toronto")
        << QLocale(QLocale::French, QLocale::Canada) << QByteArray("America/Toronto")
        << u"Passage à l'heure d'été : dimanche 9 mars 2025\n"
           u"Passage à l'heure d'hiver : dimanche 2 novembre 2025\n\n"
           u"Fête des mères : dimanche 11 mai 2025\n"_qs;
}

void TestFrmFerie::autresDates()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, fuseau);
    QFETCH(QString, texte);
    // Opening on 10 January puts the window on the year 2025 that the expected texts give.
    Banc b(locale, QDate(2025, 1, 10));
    if (!fuseau.isEmpty())
        b.p.regional.fuseauHoraire = QTimeZone(fuseau);
    b.ouvre();
    QTest::mouseClick(b.bouton("cmdAutres"), Qt::LeftButton);
    QCOMPARE(b.pt.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& boite = b.pt.dialogues.boites.first();
    QCOMPARE(boite.titre, u"Autres dates"_qs);
    QCOMPARE(boite.texte, texte);
}

// With neither clock changes nor Mother's day there is nothing to show.
void TestFrmFerie::sansAutresDates()
{
    Banc b(QLocale(QLocale::Japanese, QLocale::Japan), QDate(2025, 6, 1));
    // Tokyo has no clock change and the Japanese locale gives no Mother's day, so the button
    // starts disabled.
    b.p.regional.fuseauHoraire = QTimeZone(QByteArrayLiteral("Asia/Tokyo"));
    b.ouvre();
    QVERIFY(!b.bouton("cmdAutres")->isEnabled());
    // A zone with summer time: the button comes back with the next year.
    b.p.regional.fuseauHoraire = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    QTest::mouseClick(b.bouton("cmdNext"), Qt::LeftButton);
    QVERIFY(b.bouton("cmdAutres")->isEnabled());
}

void TestFrmFerie::fermeture()
{
    Banc b;
    frmFerie* f = b.ouvre();
    // Cleared so that only the calls made on closing are compared.
    b.hote.appels.clear();
    QTest::keyClick(f, Qt::Key_Escape);
    // The window may already be deleted or only hidden.
    QVERIFY(b.fenetre.isNull() || !f->isVisible());
    QCOMPARE(b.hote.appels,
             (QStringList{u"activeFenetrePrincipale(true)"_qs, u"etatSansRappel"_qs}));
}

void TestFrmFerie::nomsAccessibles()
{
    Banc b;
    frmFerie* f = b.ouvre();
    // controlesSansNom lists controls with no accessible name, and an empty list passes.
    QCOMPARE(controlesSansNom(*f), QStringList());
}

QTEST_MAIN(TestFrmFerie)
#include "tst_frmFerie.moc"
