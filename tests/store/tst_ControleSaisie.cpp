// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/HorlogeTest.h"
#include "store/ControleSaisie.h"

#include <QTest>

namespace {

// The default today: 2015 is a common year, so the next 29 February falls in 2016.
const QDate k10Mars2015(2015, 3, 10);
const QDate k10Janvier2015(2015, 1, 10);

struct Banc
{
    // Members are built in declaration order, so dialogues, horloge, messages and drapeaux exist
    // before controle takes them; the clock reads 10:00 on the chosen day.
    explicit Banc(QDate aujourdhui = k10Mars2015,
                  const QLocale& locale = QLocale(QLocale::French, QLocale::France))
        : horloge(QDateTime(aujourdhui, QTime(10, 0))),
          controle(drapeaux, dialogues, messages, horloge, locale)
    {
    }

    DialoguesTest dialogues;
    HorlogeTest horloge;
    Messages messages;
    DrapeauxSaisie drapeaux;
    ControleSaisie controle;
};

// The one box that says why the date does not exist; none when `texte` is empty.
void verifieDateImpossibleSignalee(const Banc& b, const QString& texte)
{
    if (texte.isEmpty()) {
        QVERIFY(b.dialogues.boites.isEmpty());
        return;
    }
    QCOMPARE(b.dialogues.boites.size(), 1);
    QCOMPARE(b.dialogues.boites[0].texte, texte);
    QCOMPARE(b.dialogues.boites[0].titre, u"Petite impossibilité"_qs);
    QVERIFY(!b.dialogues.boites[0].estQuestion);
}

} // namespace

// Registered so that AppelantDate can be a QTest data column.
Q_DECLARE_METATYPE(AppelantDate)

class TestControleSaisie : public QObject
{
    Q_OBJECT

private slots:
    void controleChiffres_data();
    void controleChiffres();
    void dateImpossible_data();
    void dateImpossible();
    void jourEtDelai_data();
    void jourEtDelai();
    void vingtNeufFevrierAnneeBissextile_data();
    void vingtNeufFevrierAnneeBissextile();
    void vingtNeufFevrierAnneeCommune_data();
    void vingtNeufFevrierAnneeCommune();
    void vingtNeufFevrierLe1erMars();
    void controleSaisieRappel_data();
    void controleSaisieRappel();
    void saisieDateImpossibleRefusee_data();
    void saisieDateImpossibleRefusee();
};

void TestControleSaisie::controleChiffres_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("lettre après un chiffre") << u"3a"_qs << false;
    // Only ASCII digits are accepted: letters, a minus sign and full-width digits are refused, and
    // an empty box is accepted.
    QTest::newRow("signe moins") << u"-1"_qs << false;
    QTest::newRow("chiffres pleine chasse") << u"１２"_qs << false;
    QTest::newRow("chiffres") << u"12"_qs << true;
    QTest::newRow("case vide") << QString() << true;
}

void TestControleSaisie::controleChiffres()
{
    QFETCH(QString, texte);
    QFETCH(bool, accepte);
    Banc b;
    QCOMPARE(b.controle.controleChiffres(texte), accepte);
    // The verifChiffresOk flag always ends equal to the return value.
    QCOMPARE(b.drapeaux.verifChiffresOk, accepte);
    if (accepte) {
        QVERIFY(b.dialogues.boites.isEmpty());
        return;
    }
    QCOMPARE(b.dialogues.boites.size(), 1);
    QCOMPARE(b.dialogues.boites[0].texte, u"Ce sont des chiffres qu'il faut inscrire !"_qs);
    QCOMPARE(b.dialogues.boites[0].titre, u"Eh ! Réveillez-vous !"_qs);
    QVERIFY(!b.dialogues.boites[0].estQuestion);
}

void TestControleSaisie::dateImpossible_data()
{
    QTest::addColumn<int>("jour");
    QTest::addColumn<int>("mois");
    QTest::addColumn<QString>("texte");
    QTest::newRow("31 avril") << 31 << 4 << u"En avril il n'y a pas 31 jours..."_qs;
    QTest::newRow("31 novembre") << 31 << 11 << u"En novembre il n'y a pas 31 jours..."_qs;
    QTest::newRow("31 février") << 31 << 2 << u"En février il n'y a pas 31 jours..."_qs;
    // 30 February has its own wording, while 31 February uses the 31-days form shared with April
    // and November.
    QTest::newRow("30 février") << 30 << 2 << u"Le mois de février n'a pas 30 jours..."_qs;
    // Day 32 is refused with no box at all.
    QTest::newRow("32 janvier, sans message") << 32 << 1 << QString();
}

void TestControleSaisie::dateImpossible()
{
    QFETCH(int, jour);
    QFETCH(int, mois);
    QFETCH(QString, texte);
    Banc b;
    AffichageDate affichage;
    QVERIFY(!b.controle.controleDateSaisie(AppelantDate::Ajout, jour, mois, affichage));
    // A refused date leaves nothing to show.
    QVERIFY(!affichage.afficher);
    verifieDateImpossibleSignalee(b, texte);
}

void TestControleSaisie::jourEtDelai_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<AppelantDate>("appelant");
    QTest::addColumn<int>("jour");
    QTest::addColumn<int>("mois");
    QTest::addColumn<QString>("jourSemaine");
    QTest::addColumn<QString>("joursRestants");
    QTest::addColumn<int>("nbJours");

    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // With Ajout, today reads "Aujourd'hui : " with a colon and space; with Edition it is the bare
    // word.
    QTest::newRow("aujourd'hui, ajout") << k10Mars2015 << fr << AppelantDate::Ajout << 10 << 3
                                        << u"mardi"_qs << u"Aujourd'hui : "_qs << 0;
    QTest::newRow("aujourd'hui, édition") << k10Mars2015 << fr << AppelantDate::Edition << 10 << 3
                                          << u"mardi"_qs << u"Aujourd'hui"_qs << 0;
    QTest::newRow("demain") << k10Mars2015 << fr << AppelantDate::Ajout << 11 << 3 << u"mercredi"_qs
                            << u"Demain"_qs << 1;
    // 9 March 2016 is one year less a day from 10 March 2015: 366 days across 29 February, less
    // one, gives 365; Ajout appends a space.
    QTest::newRow("hier, par-delà un 29 février")
        << k10Mars2015 << fr << AppelantDate::Ajout << 9 << 3 << u"mercredi"_qs
        << u"dans 365 jours "_qs << 365;
    // From 10 January 2015, 9 January 2016 is 365 less one: 364 days.
    QTest::newRow("hier, année commune") << k10Janvier2015 << fr << AppelantDate::Edition << 9 << 1
                                         << u"samedi"_qs << u"dans 364 jours"_qs << 364;
    // 21 days left in March, then April to November (244), then 25 in December: 290.
    QTest::newRow("Noël, cadre") << k10Mars2015 << fr << AppelantDate::EditionCadre << 25 << 12
                                 << u"vendredi"_qs << u"dans 290 jours"_qs << 290;
    // Weekday names come from the user's locale, the other words from the table.
    QTest::newRow("anglais, édition") << k10Mars2015 << en << AppelantDate::Edition << 10 << 3
                                      << u"Tuesday"_qs << u"Aujourd'hui"_qs << 0;
    // With Ajout the weekday comes lower-case, "tuesday", while Edition keeps the locale's
    // "Tuesday".
    QTest::newRow("anglais, ajout") << k10Mars2015 << en << AppelantDate::Ajout << 10 << 3
                                    << u"tuesday"_qs << u"Aujourd'hui : "_qs << 0;
    // SansAffichage gives no texts and no display, but the day count is still worked out.
    QTest::newRow("sans affichage") << k10Mars2015 << fr << AppelantDate::SansAffichage << 11 << 3
                                    << QString() << QString() << 1;
}

void TestControleSaisie::jourEtDelai()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QLocale, locale);
    QFETCH(AppelantDate, appelant);
    QFETCH(int, jour);
    QFETCH(int, mois);
    QFETCH(QString, jourSemaine);
    QFETCH(QString, joursRestants);
    QFETCH(int, nbJours);

    Banc b(aujourdhui, locale);
    AffichageDate affichage;
    QVERIFY(b.controle.controleDateSaisie(appelant, jour, mois, affichage));
    QCOMPARE(affichage.afficher, appelant != AppelantDate::SansAffichage);
    QCOMPARE(affichage.jourSemaine, jourSemaine);
    QCOMPARE(affichage.joursRestants, joursRestants);
    QCOMPARE(affichage.nbJours, nbJours);
    // Adding the day count to today lands on the day asked for.
    QCOMPARE(aujourdhui.addDays(nbJours).day(), jour);
    QVERIFY(b.dialogues.boites.isEmpty());
}

void TestControleSaisie::vingtNeufFevrierAnneeBissextile_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QString>("joursRestants");
    // On 10 March 2015 the next 29 February is in 2016.
    QTest::newRow("10 mars 2015") << k10Mars2015 << u"dans 356 jours "_qs;
    // On 29 February 2016 that very day is the next one.
    QTest::newRow("29 février 2016") << QDate(2016, 2, 29) << u"Aujourd'hui : "_qs;
}

void TestControleSaisie::vingtNeufFevrierAnneeBissextile()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QString, joursRestants);
    Banc b(aujourdhui);
    AffichageDate affichage;
    QVERIFY(b.controle.controleDateSaisie(AppelantDate::Ajout, 29, 2, affichage));
    QVERIFY(b.dialogues.boites.isEmpty());
    // Aiming at a real 29 February sets avis29Fevrier and shows no box.
    QVERIFY(b.drapeaux.avis29Fevrier);
    QVERIFY(affichage.afficher);
    QCOMPARE(affichage.date, QDate(2016, 2, 29));
    // 29 February 2016 is a Monday.
    QCOMPARE(affichage.jourSemaine, u"lundi"_qs);
    QCOMPARE(affichage.joursRestants, joursRestants);
}

void TestControleSaisie::vingtNeufFevrierAnneeCommune_data()
{
    QTest::addColumn<bool>("oui");
    QTest::addColumn<bool>("editionEnCours");
    QTest::newRow("oui") << true << false;
    QTest::newRow("non") << false << false;
    // During an edition no question is asked and the date is refused, even with a yes answer
    // queued.
    QTest::newRow("pendant une édition") << true << true;
}

void TestControleSaisie::vingtNeufFevrierAnneeCommune()
{
    QFETCH(bool, oui);
    QFETCH(bool, editionEnCours);
    Banc b(k10Janvier2015);
    b.drapeaux.editionEnCours = editionEnCours;
    b.drapeaux.accepte29Fevrier = true; // left from an earlier check
    b.dialogues.reponses = {oui};
    AffichageDate affichage;
    const bool accepte = b.controle.controleDateSaisie(AppelantDate::Ajout, 29, 2, affichage);
    // The 29th of a common year is accepted only when the user says yes and no edition is in
    // progress.
    QCOMPARE(accepte, oui && !editionEnCours);
    // accepte29Fevrier is overwritten with the result, clearing the value set beforehand.
    QCOMPARE(b.drapeaux.accepte29Fevrier, accepte);
    QVERIFY(!b.drapeaux.avis29Fevrier);
    QVERIFY(!affichage.afficher);
    if (editionEnCours) {
        QVERIFY(b.dialogues.boites.isEmpty());
        return;
    }
    QCOMPARE(b.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& q = b.dialogues.boites[0];
    QVERIFY(q.estQuestion);
    QCOMPARE(q.titre, u"Confirmation"_qs);
    // The question names February of today's year, 2015, and asks for confirmation.
    QCOMPARE(q.texte, u"Le mois de février 2015 n'a pas 29 jours...\n\n"
                      "Information :\n"
                      "----------------\n"
                      "Ce rappel du 29 février apparaîtra à la date du 1er mars les années non "
                      "bissextiles\n"
                      "\n"
                      "Confirmez-vous cette date ?"_qs);
}

void TestControleSaisie::vingtNeufFevrierLe1erMars()
{
    // 1 March 2015: the next 29 February, in 2016, is the one shown.
    Banc b(QDate(2015, 3, 1));
    AffichageDate affichage;
    QVERIFY(b.controle.controleDateSaisie(AppelantDate::Edition, 29, 2, affichage));
    QVERIFY(b.dialogues.boites.isEmpty());
    QCOMPARE(affichage.date, QDate(2016, 2, 29));
    // From 1 March 2015 to 1 March 2016 is 366 days, so 29 February 2016 is 365 days away; Edition
    // wording has no trailing space.
    QCOMPARE(affichage.joursRestants, u"dans 365 jours"_qs);
}

void TestControleSaisie::controleSaisieRappel_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QList<bool>>("reponses");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("texteFinal");
    QTest::addColumn<QString>("titreBoite");
    QTest::addColumn<QString>("jourFinal");
    QTest::addColumn<QString>("moisFinal");

    const QString retour = u"Caractère non autorisé"_qs;
    // Answering yes replaces each line break, whether LF or CRLF, by " -- " in the text passed in.
    QTest::newRow("deux lignes, oui")
        << u"Anniversaire\nPaul"_qs << u"14"_qs << u"07"_qs << QList<bool>{true} << true
        << u"Anniversaire -- Paul"_qs << retour << u"14"_qs << u"07"_qs;
    QTest::newRow("trois lignes Windows, oui")
        << u"Anniversaire\r\nPaul\r\nMarie"_qs << u"14"_qs << u"07"_qs << QList<bool>{true} << true
        << u"Anniversaire -- Paul -- Marie"_qs << retour << u"14"_qs << u"07"_qs;
    // Answering no refuses the entry and leaves the text as typed.
    QTest::newRow("deux lignes, non") << u"A\nB"_qs << u"14"_qs << u"07"_qs << QList<bool>{false}
                                      << false << u"A\nB"_qs << retour << u"14"_qs << u"07"_qs;
    // A double ampersand is refused with its own box and no question, while a single ampersand is
    // accepted silently.
    QTest::newRow("double esperluette")
        << u"A && B"_qs << u"14"_qs << u"07"_qs << QList<bool>{} << false << u"A && B"_qs
        << u"Mauvais caractère !"_qs << u"14"_qs << u"07"_qs;
    QTest::newRow("esperluette seule") << u"A & B"_qs << u"14"_qs << u"07"_qs << QList<bool>{}
                                       << true << u"A & B"_qs << QString() << u"14"_qs << u"07"_qs;
    // While refused, a one-digit day and month stay as typed; only an accepted entry pads them,
    // "5" and "3" becoming "05" and "03".
    QTest::newRow("jour d'un chiffre, refusé")
        << u"A && B"_qs << u"5"_qs << u"3"_qs << QList<bool>{} << false << u"A && B"_qs
        << u"Mauvais caractère !"_qs << u"5"_qs << u"3"_qs;
    QTest::newRow("jour et mois d'un chiffre")
        << u"x"_qs << u"5"_qs << u"3"_qs << QList<bool>{} << true << u"x"_qs << QString()
        << u"05"_qs << u"03"_qs;
}

void TestControleSaisie::controleSaisieRappel()
{
    QFETCH(QString, texte);
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(QList<bool>, reponses);
    QFETCH(bool, accepte);
    QFETCH(QString, texteFinal);
    QFETCH(QString, titreBoite);
    QFETCH(QString, jourFinal);
    QFETCH(QString, moisFinal);

    Banc b;
    // The queued answers feed any question; rows with no question use an empty list.
    b.dialogues.reponses = reponses;
    QCOMPARE(b.controle.controleSaisieRappel(texte, jour, mois), accepte);
    QCOMPARE(texte, texteFinal);
    QCOMPARE(jour, jourFinal);
    QCOMPARE(mois, moisFinal);
    if (titreBoite.isEmpty()) {
        QVERIFY(b.dialogues.boites.isEmpty());
        return;
    }
    QCOMPARE(b.dialogues.boites.size(), 1);
    const DialoguesTest::Boite& boite = b.dialogues.boites[0];
    QCOMPARE(boite.titre, titreBoite);
    // The box text is chosen by its kind: a question is about line breaks, a plain message about
    // the double ampersand.
    if (boite.estQuestion)
        QCOMPARE(boite.texte, u"Le caractère de retour à la ligne n'est pas autorisé. \n"
                              "Voulez-vous qu'il soit remplacé par 2 tirets ?"_qs);
    else
        QCOMPARE(boite.texte, u"\"&&\" = NON, NO, NEIN !"_qs);
}

void TestControleSaisie::saisieDateImpossibleRefusee_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("message");
    QTest::newRow("31 avril") << u"Fête"_qs << u"31"_qs << u"4"_qs << false
                              << u"En avril il n'y a pas 31 jours..."_qs;
    QTest::newRow("31 juin, deux chiffres")
        << u"Fête"_qs << u"31"_qs << u"06"_qs << false << u"En juin il n'y a pas 31 jours..."_qs;
    QTest::newRow("30 février") << u"Fête"_qs << u"30"_qs << u"2"_qs << false
                                << u"Le mois de février n'a pas 30 jours..."_qs;
    // The date is refused before the text is looked at: no question.
    QTest::newRow("31 novembre, deux lignes") << u"A\nB"_qs << u"31"_qs << u"11"_qs << false
                                              << u"En novembre il n'y a pas 31 jours..."_qs;
    // An empty day is refused with no box.
    QTest::newRow("jour vide") << u"Fête"_qs << QString() << u"4"_qs << false << QString();
    // 29 February exists: stored as such in any year.
    QTest::newRow("29 février, année commune")
        << u"Léa"_qs << u"29"_qs << u"2"_qs << true << QString();
    QTest::newRow("30 avril") << u"Fête"_qs << u"30"_qs << u"4"_qs << true << QString();
}

// Confirming never lets a date that does not exist through, whatever the
// boxes hold (10 March 2015: the next 29 February is in 2016).
void TestControleSaisie::saisieDateImpossibleRefusee()
{
    QFETCH(QString, texte);
    QFETCH(QString, jour);
    QFETCH(QString, mois);
    QFETCH(bool, accepte);
    QFETCH(QString, message);
    Banc b;
    // The date is checked before the text, so an impossible date gives its single message and no
    // line-break question.
    QCOMPARE(b.controle.controleSaisieRappel(texte, jour, mois), accepte);
    verifieDateImpossibleSignalee(b, message);
}

QTEST_GUILESS_MAIN(TestControleSaisie)
#include "tst_ControleSaisie.moc"
