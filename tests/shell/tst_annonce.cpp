// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Messages.h"
#include "platform/test/NotificationsTest.h"
#include "shell/AnnonceDuJour.h"

#include <QTest>

namespace {

// The French locale used to format every date in the expected texts, such as "Mardi 14 juillet
// 2026".
const QLocale kFrancais(QLocale::French, QLocale::France);

// In file order, which is not the order of the dates.
const QList<Rappel> kRappels{{29, 2, "Bissextile"},
                             {1, 3, "Mars"},
                             {5, 3, "Anniversaire de Léa (1985)"},
                             {13, 6, "Treize juin"},
                             {14, 6, "Quatorze juin"},
                             {14, 7, "Zoé"},
                             {14, 7, "<b>Fête</b> & feu d'artifice"},
                             {16, 7, "Seize"},
                             {31, 12, "Saint-Sylvestre"},
                             {1, 1, "Nouvel an"}};

// Messages loaded with the French language, handed to every prepareAnnonces call.
Messages francais()
{
    Messages m;
    m.getLangueFR();
    return m;
}

// "2026-07-14|Zoé" → the identity remembered once that reminder is announced.
QStringList identites(const QStringList& dits)
{
    QStringList cles;
    for (const QString& d : dits) {
        // Splits at the bars and uses the first two parts. None of the texts here holds a bar, so
        // each entry splits into exactly two.
        const QStringList p = d.split(u'|');
        // The date part is ISO, as in "2026-07-14". The pair goes through identite, giving the
        // form that ContexteAnnonce keeps in dejaAnnonces.
        cles << identite(QDate::fromString(p.at(0), Qt::ISODate), p.at(1));
    }
    return cles;
}

} // namespace

class TestAnnonce : public QObject
{
    Q_OBJECT

private slots:
    void duJour_data();
    void duJour();
    void uneFoisParJour();
    void depuisDerniereVisite_data();
    void depuisDerniereVisite();
    void voies_data();
    void voies();
};

void TestAnnonce::duJour_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("avance");
    QTest::addColumn<bool>("ages");
    QTest::addColumn<QStringList>("deja");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("corps");
    const QStringList rien;
    // File order, not the order of the alphabet; markup kept as typed.
    QTest::newRow("14 juillet") << QDate(2026, 7, 14) << 0 << true << rien
                                << "Mardi 14 juillet 2026"
                                << "Zoé\n<b>Fête</b> & feu d'artifice";
    // 2028 is a leap year, so the 29 February reminder falls on its own day with nothing else due.
    QTest::newRow("29 février, année bissextile")
        << QDate(2028, 2, 29) << 0 << true << rien << "Mardi 29 février 2028"
        << "Bissextile";
    // In a common year the 29 February reminder moves to 1 March and comes before Mars, following
    // file order.
    QTest::newRow("29 février le 1er mars d'une année commune")
        << QDate(2027, 3, 1) << 0 << true << rien << "Lundi 1er mars 2027"
        << "Bissextile\nMars";
    // No reminder on 15 July: the title still names the day and the body is empty.
    QTest::newRow("aucun rappel") << QDate(2026, 7, 15) << 0 << true << rien
                                  << "Mercredi 15 juillet 2026"
                                  << "";
    // On 12 July with 3 days of warning, 14 July is 2 days away and shown, while 16 July is 4 days
    // away and left out.
    QTest::newRow("prévenir 3 jours avant, le 4e jour exclu")
        << QDate(2026, 7, 12) << 3 << true << rien << "Dimanche 12 juillet 2026"
        << "Bientôt :\nMardi 14 juillet 2026 : Zoé (dans 2 jours)\n"
           "Mardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice (dans 2 jours)";
    // With 4 days the window reaches 16 July, so Seize joins as "dans 4 jours".
    QTest::newRow("prévenir 4 jours avant, le 4e jour compris")
        << QDate(2026, 7, 12) << 4 << true << rien << "Dimanche 12 juillet 2026"
        << "Bientôt :\nMardi 14 juillet 2026 : Zoé (dans 2 jours)\n"
           "Mardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice (dans 2 jours)\n"
           "Jeudi 16 juillet 2026 : Seize (dans 4 jours)";
    // A reminder one day away is written "demain", not as a count.
    QTest::newRow("demain") << QDate(2026, 7, 15) << 1 << true << rien << "Mercredi 15 juillet 2026"
                            << "Bientôt :\nJeudi 16 juillet 2026 : Seize (demain)";
    // Today's reminders come first, then an empty line and the "Bientôt :" block, which holds only
    // later days.
    QTest::newRow("aujourd'hui puis les jours suivants")
        << QDate(2026, 7, 14) << 2 << true << rien << "Mardi 14 juillet 2026"
        << "Zoé\n<b>Fête</b> & feu d'artifice\n\nBientôt :\n"
           "Jeudi 16 juillet 2026 : Seize (dans 2 jours)";
    // The window crosses the year: from 30 December 2026, 31 December is tomorrow and 1 January
    // 2027 is 2 days away.
    QTest::newRow("par-dessus la fin de l'année")
        << QDate(2026, 12, 30) << 5 << true << rien << "Mercredi 30 décembre 2026"
        << "Bientôt :\nJeudi 31 décembre 2026 : Saint-Sylvestre (demain)\n"
           "Vendredi 1er janvier 2027 : Nouvel an (dans 2 jours)";
    // 27 February 2027 plus 2 days is 1 March, where the 29 February reminder lands in a common
    // year, so both 1 March entries show.
    QTest::newRow("29 février à l'avance, année commune")
        << QDate(2027, 2, 27) << 2 << true << rien << "Samedi 27 février 2027"
        << "Bientôt :\nLundi 1er mars 2027 : Bissextile (dans 2 jours)\n"
           "Lundi 1er mars 2027 : Mars (dans 2 jours)";
    // Identities already announced today are left out. Zoé and Seize go, the Fête entry stays, and
    // the "Bientôt :" block disappears with Seize.
    QTest::newRow("déjà annoncés aujourd'hui")
        << QDate(2026, 7, 14) << 2 << true << QStringList{"2026-07-14|Zoé", "2026-07-16|Seize"}
        << "Mardi 14 juillet 2026"
        << "<b>Fête</b> & feu d'artifice";
    // When everything due was already announced, the body is empty but the title is still built.
    QTest::newRow("tout déjà annoncé")
        << QDate(2026, 7, 15) << 1 << true << QStringList{"2026-07-16|Seize"}
        << "Mercredi 15 juillet 2026"
        << "";
    // The year in parentheses becomes an age: 2026 − 1985 = 41.
    QTest::newRow("âge le jour même")
        << QDate(2026, 3, 5) << 0 << true << rien << "Jeudi 5 mars 2026"
        << "Anniversaire de Léa (41 ans)";
    // Announced a day early, the age is the one reached on the day itself, 41, followed by
    // "(demain)".
    QTest::newRow("âge atteint le jour annoncé")
        << QDate(2026, 3, 4) << 1 << true << rien << "Mercredi 4 mars 2026"
        << "Bientôt :\nJeudi 5 mars 2026 : Anniversaire de Léa (41 ans) (demain)";
    // With ages off, the text is shown as typed, year included.
    QTest::newRow("âges masqués") << QDate(2026, 3, 5) << 0 << false << rien << "Jeudi 5 mars 2026"
                                  << "Anniversaire de Léa (1985)";
}

void TestAnnonce::duJour()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, avance);
    QFETCH(bool, ages);
    QFETCH(QStringList, deja);
    QFETCH(QString, titre);
    QFETCH(QString, corps);
    // The last visit is set to the day before, so the catch-up part has nothing to show and only
    // the day's notice is checked.
    const ContexteAnnonce c{aujourdhui, avance, ages, aujourdhui.addDays(-1), identites(deja)};
    const Annonces a = prepareAnnonces(kRappels, c, kFrancais, true, francais());
    QCOMPARE(a.duJour.titre, titre);
    QCOMPARE(a.duJour.corps, corps);
    QVERIFY(a.depuisDerniereVisite.corps.isEmpty());
}

void TestAnnonce::uneFoisParJour()
{
    const Messages m = francais();
    const QDate jour(2026, 7, 14);
    ContexteAnnonce c{jour, 2, true, jour.addDays(-1), {}};
    const Annonces premiere = prepareAnnonces(kRappels, c, kFrancais, true, m);
    // The identities cover today's two reminders and the upcoming Seize, in that order.
    QCOMPARE(premiere.identites,
             identites({"2026-07-14|Zoé", "2026-07-14|<b>Fête</b> & feu d'artifice",
                        "2026-07-16|Seize"}));
    // Later the same day: nothing new to say.
    c.dejaAnnonces = premiere.identites;
    // Handing them back as already announced empties the body.
    QCOMPARE(prepareAnnonces(kRappels, c, kFrancais, true, m).duJour.corps, QString());
    // The next day, with a fresh memory, Seize is warned of again as tomorrow's.
    c.aujourdhui = jour.addDays(1);
    // The memory is cleared here because the stored list is returned only for its own day.
    c.dejaAnnonces.clear();
    QCOMPARE(prepareAnnonces(kRappels, c, kFrancais, true, m).duJour.corps,
             QStringLiteral("Bientôt :\nJeudi 16 juillet 2026 : Seize (demain)"));
}

void TestAnnonce::depuisDerniereVisite_data()
{
    QTest::addColumn<QDate>("dernierJour");
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QString>("corps");
    // An invalid last day is a first start, so nothing is caught up.
    QTest::newRow("premier lancement") << QDate() << QDate(2026, 7, 17) << "";
    QTest::newRow("hier") << QDate(2026, 7, 16) << QDate(2026, 7, 17) << "";
    QTest::newRow("le jour même") << QDate(2026, 7, 17) << QDate(2026, 7, 17) << "";
    // A last day after today, left by a clock set back, also gives nothing.
    QTest::newRow("horloge reculée") << QDate(2026, 8, 1) << QDate(2026, 7, 17) << "";
    QTest::newRow("absence sans rappel") << QDate(2026, 7, 1) << QDate(2026, 7, 5) << "";
    // 13 to 16 July were missed: the two 14 July reminders and Seize on 16 July. Today, 17 July,
    // is not listed.
    QTest::newRow("quatre jours manqués")
        << QDate(2026, 7, 12) << QDate(2026, 7, 17)
        << "Mardi 14 juillet 2026 : Zoé\nMardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice\n"
           "Jeudi 16 juillet 2026 : Seize";
    // From 13 to 16 July only 14 and 15 count. Seize on 16 July belongs to today and stays out.
    QTest::newRow("aujourd'hui exclu")
        << QDate(2026, 7, 13) << QDate(2026, 7, 16)
        << "Mardi 14 juillet 2026 : Zoé\nMardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice";
    // However long the absence, only the 31 days before today count. From 15 July 2026 that is 14
    // June to 14 July, so Quatorze juin is in and Treize juin is out.
    QTest::newRow("au plus les 31 derniers jours")
        << QDate(2025, 1, 1) << QDate(2026, 7, 15)
        << "Dimanche 14 juin 2026 : Quatorze juin\nMardi 14 juillet 2026 : Zoé\n"
           "Mardi 14 juillet 2026 : <b>Fête</b> & feu d'artifice";
    QTest::newRow("par-dessus la fin de l'année")
        << QDate(2026, 12, 29) << QDate(2027, 1, 2)
        << "Jeudi 31 décembre 2026 : Saint-Sylvestre\nVendredi 1er janvier 2027 : Nouvel an";
    // The age shown is the one reached on the missed day, 5 March 2026: 41.
    QTest::newRow("l'âge atteint ce jour-là") << QDate(2026, 3, 1) << QDate(2026, 3, 7)
                                              << "Jeudi 5 mars 2026 : Anniversaire de Léa (41 ans)";
}

void TestAnnonce::depuisDerniereVisite()
{
    QFETCH(QDate, dernierJour);
    QFETCH(QDate, aujourdhui);
    QFETCH(QString, corps);
    // With no warning days and no memory, only the last visit decides the catch-up body.
    const ContexteAnnonce c{aujourdhui, 0, true, dernierJour, {}};
    const Annonces a = prepareAnnonces(kRappels, c, kFrancais, true, francais());
    QCOMPARE(a.depuisDerniereVisite.corps, corps);
    if (!corps.isEmpty())
        QCOMPARE(a.depuisDerniereVisite.titre, QStringLiteral("Depuis votre dernière visite"));
}

void TestAnnonce::voies_data()
{
    QTest::addColumn<bool>("serveur");
    QTest::addColumn<bool>("icone");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<VoieAnnonce>("voie");
    // A notification server wins even when the icon could show the message.
    QTest::newRow("serveur") << true << true << "Zoé" << VoieAnnonce::Notification;
    QTest::newRow("sans serveur, l'icône") << false << true << "Zoé" << VoieAnnonce::Icone;
    QTest::newRow("ni l'un ni l'autre") << false << false << "Zoé" << VoieAnnonce::Aucune;
    // Nothing to say uses no channel at all, even with both available.
    QTest::newRow("rien à dire") << true << true << "" << VoieAnnonce::Aucune;
}

void TestAnnonce::voies()
{
    QFETCH(bool, serveur);
    QFETCH(bool, icone);
    QFETCH(QString, corps);
    QFETCH(VoieAnnonce, voie);
    NotificationsTest n;
    n.serveur = serveur;
    QStringList messagesIcone;
    // Plays the tray icon: it records "titre|texte" when the icon is available and returns whether
    // it showed the message.
    const auto messageIcone = [&](const QString& titre, const QString& texte) {
        if (icone)
            messagesIcone << titre + u'|' + texte;
        return icone;
    };
    QCOMPARE(annonce({QStringLiteral("Titre"), corps}, n, messageIcone), voie);
    // The server path shows exactly one notification, and only the icon path records the single
    // icon message "Titre|Zoé".
    QCOMPARE(n.montrees.size(), voie == VoieAnnonce::Notification ? 1 : 0);
    QCOMPARE(messagesIcone, voie == VoieAnnonce::Icone ? QStringList{"Titre|Zoé"} : QStringList());
}

QTEST_GUILESS_MAIN(TestAnnonce)
#include "tst_annonce.moc"
