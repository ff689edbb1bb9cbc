// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/real/InstanceUniqueReelle.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// A second start finds the first copy and asks it to show its window: on
// the session bus, or on the first copy's own socket when there is no bus.
// Each copy has a connection of its own, as two processes have.
class TestInstanceUnique : public QObject
{
    Q_OBJECT

private slots:
    void secondeCopie_data();
    void secondeCopie();
};

namespace {

QDBusConnection connexion(bool bus, const QString& nom)
{
    if (bus)
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, nom);
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), nom);
}

} // namespace

void TestInstanceUnique::secondeCopie_data()
{
    QTest::addColumn<bool>("bus");
    QTest::addColumn<bool>("priseLaissee");
    QTest::newRow("session bus") << true << false;
    QTest::newRow("no session bus") << false << false;
    QTest::newRow("no session bus, a socket left by a copy that ended") << false << true;
}

void TestInstanceUnique::secondeCopie()
{
    QFETCH(bool, bus);
    QFETCH(bool, priseLaissee);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of its own");
    QTemporaryDir dossier;
    const QString donnees = dossier.path() + u'/';
    const QString prise = InstanceUniqueReelle::cheminPrise();
    QFile::remove(prise);
    if (priseLaissee) {
        QFile laissee(prise);
        QVERIFY(laissee.open(QIODevice::WriteOnly));
    }
    {
        InstanceUniqueReelle premiere(connexion(bus, QStringLiteral("premiere")));
        QSignalSpy affichages(&premiere, &InstanceUnique::affichageDemande);
        QCOMPARE(premiere.prendVerrou(donnees).verrou, InstanceUnique::Verrou::Pris);
        QCOMPARE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                     InstanceUniqueReelle::kNomBus),
                 bus);

        InstanceUniqueReelle seconde(connexion(bus, QStringLiteral("seconde")));
        QCOMPARE(seconde.prendVerrou(donnees).verrou, InstanceUnique::Verrou::AutreInstance);
        QCOMPARE(affichages.size(), 1);
        // The desktop reaches the first copy the same way.
        if (bus) {
            QDBusMessage appel = QDBusMessage::createMethodCall(
                InstanceUniqueReelle::kNomBus, InstanceUniqueReelle::kObjet,
                QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
            appel << QVariantMap();
            QDBusConnection::sessionBus().call(appel, QDBus::BlockWithGui, 5000);
            QCOMPARE(affichages.size(), 2);
        }
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("premiere"));
    QDBusConnection::disconnectFromBus(QStringLiteral("seconde"));
    // The name goes with the copy that held it.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        InstanceUniqueReelle::kNomBus));
}

QTEST_MAIN(TestInstanceUnique)
#include "tst_instanceunique.moc"
