// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiLune.h"
#include "InstantsPhases.h"

#include <QTest>

// The whole refresh of the moon icon, as the program runs it at start, on
// every day from 1 January 1900 to 31 December 2100, its next full and new
// moons against the instants of Meeus's independent method. Each day starts
// at another hour, so that full and new moon days are met with their icon
// and with the week they skip.
class TestLunesDeuxSiecles : public QObject
{
    Q_OBJECT

private slots:
    void chaqueJour();
};

void TestLunesDeuxSiecles::chaqueJour()
{
    const QDate premierJour(1900, 1, 1);
    const QDate dernierJour(2100, 12, 31);
    const InstantsPhases::Juge juge(premierJour, dernierJour);
    EssaiLune e;
    QStringList fautes;
    int n = 0;
    for (QDate jour = premierJour; jour <= dernierJour; jour = jour.addDays(1), ++n) {
        e.regleUtc(jour, QTime((n * 7) % 24, (n * 13) % 60));
        // What a day does not find must not pass for found.
        e.lune.datePleineLune = e.lune.dateNouvelleLune = QDate(1899, 12, 30);
        e.lune.actualiseLune();
        const bool phase = e.lune.estPleineLune || e.lune.estNouvelleLune;
        const QDate premier = jour.addDays(phase ? 8 : 1);
        for (const QString& faute : {juge.juge(true, premier, e.lune.datePleineLune),
                                     juge.juge(false, premier, e.lune.dateNouvelleLune)})
            if (!faute.isEmpty() && fautes.size() < 20)
                fautes << jour.toString(Qt::ISODate) + QStringLiteral(": ") + faute;
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestLunesDeuxSiecles)
#include "tst_LunesDeuxSiecles.moc"
