// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarm/Alarme.h"
#include "core/Contexte.h"
#include "platform/real/SonReel.h"
#include "platform/test/HorlogeTest.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// The sound module: Qt Multimedia comes into the process when the first
// alarm rings, never at start; without the module the alarm rings all the
// same, with the bell.
class TestModuleSon : public QObject
{
    Q_OBJECT

private slots:
    void programmeSansMultimedia();
    void chargeALaPremiereSonnerie();
    void sansModule();

private:
    static QByteArray bibliothequesChargees();
    // Rings an alarm set one second ahead through `son`.
    static bool sonne(Son& son);
};

QByteArray TestModuleSon::bibliothequesChargees()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

bool TestModuleSon::sonne(Son& son)
{
    HorlogeTest horloge(QDateTime(QDate(2026, 3, 10), QTime(6, 59, 59)));
    Chemins chemins;
    chemins.dossierAppli = QStringLiteral(NUVALDO_DATA_DIR "/");
    Alarme alarme(horloge, son, chemins);
    QSignalSpy sonneries(&alarme, &Alarme::sonne);
    alarme.regle(QTime(7, 0), QStringLiteral("7"), QStringLiteral("0"));
    horloge.avance(1);
    alarme.pas();
    return sonneries.size() == 1 && !alarme.enAttente();
}

// Every library the executable needs, as the dynamic loader resolves them.
void TestModuleSon::programmeSansMultimedia()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(NUVALDO_PROGRAMME)});
    QVERIFY(ldd.waitForFinished(10000));
    const QByteArray liens = ldd.readAllStandardOutput();
    QVERIFY2(liens.contains("libQt6DBus"), liens.constData());
    QVERIFY2(!liens.contains("libQt6Multimedia"), liens.constData());
    QVERIFY2(!liens.contains("libQt6Network"), liens.constData());
}

void TestModuleSon::chargeALaPremiereSonnerie()
{
    SonReel son(QStringLiteral(NUVALDO_MODULE_SON));
    QVERIFY(!bibliothequesChargees().contains("libQt6Multimedia"));
    QVERIFY(!bibliothequesChargees().contains("libQt6Network"));
    QVERIFY(!son.moduleCharge());
    QVERIFY(sonne(son));
    QVERIFY(son.moduleCharge());
    QVERIFY(bibliothequesChargees().contains("libQt6Multimedia"));
}

void TestModuleSon::sansModule()
{
    SonReel son(QStringLiteral(NUVALDO_MODULE_SON ".absent"));
    // Said once, not at each ringing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no sound module")));
    QVERIFY(sonne(son));
    QVERIFY(!son.moduleCharge());
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no sound module")));
    QVERIFY(sonne(son));
}

QTEST_MAIN(TestModuleSon)
#include "tst_ModuleSon.moc"
