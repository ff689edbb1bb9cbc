// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in notification server for the tests: owns
// org.freedesktop.Notifications on the session bus, writes each
// notification it receives as one line on standard output (fields parted
// by tabs) and answers with id 7. Its arguments are the capabilities it
// claims; "clic" also has it pick the notification's action at once.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTextStream>
#include <QVariantMap>

class Serveur : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Serveur(QStringList capacites) : capacites_(std::move(capacites)) {}

public slots:
    QStringList GetCapabilities() { return capacites_; }

    uint Notify(const QString& appli, uint remplace, const QString& icone, const QString& titre,
                const QString& corps, const QStringList& actions, const QVariantMap& indices,
                int delai)
    {
        QTextStream(stdout) << appli << '\t' << remplace << '\t' << icone << '\t' << titre << '\t'
                            << QString(corps).replace(u'\n', u'|') << '\t' << actions.join(u',')
                            << '\t' << indices.value(QStringLiteral("desktop-entry")).toString()
                            << '\t' << delai << Qt::endl;
        if (capacites_.contains(QStringLiteral("clic")))
            emit ActionInvoked(7, actions.value(0));
        return 7;
    }

    QString GetServerInformation(QString& vendeur, QString& version, QString& norme)
    {
        vendeur = QStringLiteral("tests");
        version = QStringLiteral("1");
        norme = QStringLiteral("1.2");
        return QStringLiteral("serveur_notifications");
    }

signals:
    void ActionInvoked(uint id, const QString& cle);

private:
    QStringList capacites_;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Serveur serveur(QCoreApplication::arguments().mid(1));
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &serveur,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        QTextStream(stderr) << "cannot own org.freedesktop.Notifications\n";
        return 1;
    }
    QTextStream(stdout) << "pret" << Qt::endl;
    return QCoreApplication::exec();
}

#include "serveur_notifications.moc"
