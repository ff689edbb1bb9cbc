// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/test/NotificationsTest.h"
#include "shell/AnnonceDuJour.h"

#include <QTest>

namespace {

const QLocale kFrancais(QLocale::French, QLocale::France);

} // namespace

class TestAnnonce : public QObject
{
    Q_OBJECT

private slots:
    void annonceDuJour_data();
    void annonceDuJour();
    void voies_data();
    void voies();
};

void TestAnnonce::annonceDuJour_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("corps");
    // File order, not the order of the alphabet; markup kept as typed.
    QTest::newRow("14 juillet") << QDate(2026, 7, 14) << "Mardi 14 juillet 2026"
                                << "Zoé\n<b>Fête</b> & feu d'artifice";
    QTest::newRow("29 février, année bissextile") << QDate(2028, 2, 29) << "Mardi 29 février 2028"
                                                  << "Bissextile";
    QTest::newRow("29 février le 1er mars d'une année commune")
        << QDate(2027, 3, 1) << "Lundi 1er mars 2027"
        << "Bissextile\nMars";
    QTest::newRow("aucun rappel") << QDate(2026, 7, 15) << "Mercredi 15 juillet 2026"
                                  << "";
}

void TestAnnonce::annonceDuJour()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(QString, titre);
    QFETCH(QString, corps);
    const QList<Rappel> rappels{{29, 2, "Bissextile"},
                                {1, 3, "Mars"},
                                {14, 7, "Zoé"},
                                {14, 7, "<b>Fête</b> & feu d'artifice"}};
    const Annonce a = ::annonceDuJour(rappels, aujourdhui, kFrancais, true);
    QCOMPARE(a.titre, titre);
    QCOMPARE(a.corps, corps);
}

void TestAnnonce::voies_data()
{
    QTest::addColumn<bool>("serveur");
    QTest::addColumn<bool>("icone");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<VoieAnnonce>("voie");
    QTest::newRow("serveur") << true << true << "Zoé" << VoieAnnonce::Notification;
    QTest::newRow("sans serveur, l'icône") << false << true << "Zoé" << VoieAnnonce::Icone;
    QTest::newRow("ni l'un ni l'autre") << false << false << "Zoé" << VoieAnnonce::Aucune;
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
    const auto messageIcone = [&](const QString& titre, const QString& texte) {
        if (icone)
            messagesIcone << titre + u'|' + texte;
        return icone;
    };
    QCOMPARE(annonce({QStringLiteral("Titre"), corps}, n, messageIcone), voie);
    QCOMPARE(n.montrees.size(), voie == VoieAnnonce::Notification ? 1 : 0);
    QCOMPARE(messagesIcone, voie == VoieAnnonce::Icone ? QStringList{"Titre|Zoé"} : QStringList());
}

QTEST_GUILESS_MAIN(TestAnnonce)
#include "tst_annonce.moc"
