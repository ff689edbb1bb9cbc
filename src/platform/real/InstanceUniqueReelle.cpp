#include "InstanceUniqueReelle.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

InstanceUniqueReelle::InstanceUniqueReelle(QObject* parent) : InstanceUnique(parent) {}

InstanceUniqueReelle::~InstanceUniqueReelle() = default;

QString InstanceUniqueReelle::nomServeur()
{
    // The user's private runtime folder keeps other users off the socket.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return dossier + QStringLiteral("/nuvaldo-") + qEnvironmentVariable("USER") +
           QStringLiteral(".sock");
}

bool InstanceUniqueReelle::autreInstanceActive(const QString& dossierVerrou)
{
    QDir().mkpath(dossierVerrou);
    verrou_ = std::make_unique<QLockFile>(dossierVerrou + QStringLiteral("nuvaldo.lock"));
    if (verrou_->tryLock(0)) {
        ecoute();
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(nomServeur());
    if (socket.waitForConnected(1000)) {
        socket.write("affiche\n");
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
    return true;
}

void InstanceUniqueReelle::ecoute()
{
    serveur_ = new QLocalServer(this);
    serveur_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(nomServeur());
    if (!serveur_->listen(nomServeur()))
        return;
    connect(serveur_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = serveur_->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().startsWith("affiche"))
                    Q_EMIT affichageDemande();
            });
        }
    });
}
