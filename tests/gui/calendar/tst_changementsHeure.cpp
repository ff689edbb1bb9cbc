// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/main/EssaiFenetre.h"

#include <QApplication>
#include <QListWidget>

namespace {

// The main window of a French user living in `fuseau`, at 10 h there on
// `jour`, with one reminder far from the clock changes.
struct Essai : EssaiFenetre
{
    Essai(const char* fuseau, QDate jour, const QStringList& rappels = {u"25/12 - Noël"_qs})
        : EssaiFenetre(QDateTime(jour, QTime(10, 0), QTimeZone(QByteArray(fuseau))))
    {
        pt.regional.regleFuseau(QTimeZone(QByteArray(fuseau)));
        ecritRappels(rappels);
    }

    QStringList septJours() const
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != u"frm7jours" || !w->isVisible())
                continue;
            const auto* liste = w->findChild<QListWidget*>(u"lisNext"_qs);
            QStringList lignes;
            for (int i = 0; i < liste->count(); ++i)
                lignes << liste->item(i)->text();
            return lignes;
        }
        return {};
    }
};

const QString kEte = u"Passage à l'heure d'été"_qs;
const QString kHiver = u"Passage à l'heure d'hiver"_qs;
const QString kRien = u"Rien de spécial à signaler..."_qs;
const QString kSeparateur(100, u'=');

} // namespace

// The clock changes the windows announce are those of the user's time zone,
// named by the way the clocks go, forward (summer time) or back.
class TestChangementsHeure : public QObject
{
    Q_OBJECT

private slots:
    void ligneDuJour_data();
    void ligneDuJour();
    void septJours_data();
    void septJours();
};

// Published rules: Europe changes on the last Sundays of March and October,
// North America on the second Sunday of March and the first of November,
// New South Wales back on the first Sunday of April and forward on the first
// Sunday of October; Japan keeps one time all year.
void TestChangementsHeure::ligneDuJour_data()
{
    QTest::addColumn<QByteArray>("fuseau");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("etiRappel");
    QTest::newRow("Paris, été") << QByteArray("Europe/Paris") << QDate(2024, 3, 31) << kEte;
    QTest::newRow("Paris, hiver") << QByteArray("Europe/Paris") << QDate(2024, 10, 27) << kHiver;
    QTest::newRow("Paris, mi-mars") << QByteArray("Europe/Paris") << QDate(2024, 3, 10) << kRien;
    QTest::newRow("Toronto, été") << QByteArray("America/Toronto") << QDate(2024, 3, 10) << kEte;
    QTest::newRow("Toronto, hiver")
        << QByteArray("America/Toronto") << QDate(2024, 11, 3) << kHiver;
    QTest::newRow("Toronto, fin mars")
        << QByteArray("America/Toronto") << QDate(2024, 3, 31) << kRien;
    QTest::newRow("Toronto, fin octobre")
        << QByteArray("America/Toronto") << QDate(2024, 10, 27) << kRien;
    QTest::newRow("Sydney, avril") << QByteArray("Australia/Sydney") << QDate(2024, 4, 7) << kHiver;
    QTest::newRow("Sydney, octobre")
        << QByteArray("Australia/Sydney") << QDate(2024, 10, 6) << kEte;
    QTest::newRow("Tokyo, fin mars") << QByteArray("Asia/Tokyo") << QDate(2024, 3, 31) << kRien;
    QTest::newRow("Tokyo, fin octobre") << QByteArray("Asia/Tokyo") << QDate(2024, 10, 27) << kRien;
}

void TestChangementsHeure::ligneDuJour()
{
    QFETCH(QByteArray, fuseau);
    QFETCH(QDate, jour);
    QFETCH(QString, etiRappel);
    Essai e(fuseau.constData(), jour);
    QVERIFY(e.demarre());
    QCOMPARE(e.texte("etiRappel"), etiRappel);
}

void TestChangementsHeure::septJours_data()
{
    QTest::addColumn<QByteArray>("fuseau");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("Toronto, été dans 5 jours")
        << QByteArray("America/Toronto") << QDate(2024, 3, 5)
        << QStringList{u"Dimanche 10 : "_qs, kEte,     kSeparateur,
                       u"Mardi 12 : "_qs,    u"Un"_qs, kSeparateur};
    QTest::newRow("Toronto, rien fin mars")
        << QByteArray("America/Toronto") << QDate(2024, 3, 27)
        << QStringList{u"Mardi 2 : "_qs, u"Deux"_qs, kSeparateur};
    QTest::newRow("Paris, été fin mars")
        << QByteArray("Europe/Paris") << QDate(2024, 3, 27)
        << QStringList{u"Dimanche 31 : "_qs, kEte,       kSeparateur,
                       u"Mardi 2 : "_qs,     u"Deux"_qs, kSeparateur};
    QTest::newRow("Sydney, été en octobre")
        << QByteArray("Australia/Sydney") << QDate(2024, 10, 1)
        << QStringList{u"Dimanche 6 : "_qs, kEte,        kSeparateur,
                       u"Mardi 8 : "_qs,    u"Trois"_qs, kSeparateur};
    QTest::newRow("Sydney, hiver en avril")
        << QByteArray("Australia/Sydney") << QDate(2024, 3, 31)
        << QStringList{u"Mardi 2 : "_qs,    u"Deux"_qs, kSeparateur,
                       u"Dimanche 7 : "_qs, kHiver,     kSeparateur};
    QTest::newRow("Tokyo, rien en octobre")
        << QByteArray("Asia/Tokyo") << QDate(2024, 10, 20)
        << QStringList{u"Dimanche 27 : "_qs, u"Quatre"_qs, kSeparateur};
}

void TestChangementsHeure::septJours()
{
    QFETCH(QByteArray, fuseau);
    QFETCH(QDate, jour);
    QFETCH(QStringList, lignes);
    Essai e(fuseau.constData(), jour,
            {u"12/03 - Un"_qs, u"02/04 - Deux"_qs, u"08/10 - Trois"_qs, u"27/10 - Quatre"_qs});
    QVERIFY(e.demarre());
    e.clicIcone("imaLoupe_0");
    QCOMPARE(e.septJours(), lignes);
}

QTEST_MAIN(TestChangementsHeure)
#include "tst_changementsHeure.moc"
