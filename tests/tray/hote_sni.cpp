// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare StatusNotifierHost for the tray tests: owns its host name on the
// session bus, tells the watcher, then waits to be ended.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream erreurs(stderr);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        erreurs << "no session bus\n";
        return 1;
    }
    const QString nom =
        QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid());
    if (!bus.registerService(nom)) {
        erreurs << "cannot own " << nom << "\n";
        return 1;
    }
    QDBusInterface veilleur(QStringLiteral("org.kde.StatusNotifierWatcher"),
                            QStringLiteral("/StatusNotifierWatcher"),
                            QStringLiteral("org.kde.StatusNotifierWatcher"), bus);
    const QDBusMessage reponse = veilleur.call(QStringLiteral("RegisterStatusNotifierHost"), nom);
    if (reponse.type() == QDBusMessage::ErrorMessage) {
        erreurs << "RegisterStatusNotifierHost: " << reponse.errorMessage() << "\n";
        return 1;
    }
    QTextStream(stdout) << nom << Qt::endl;
    return QCoreApplication::exec();
}
