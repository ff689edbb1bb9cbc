// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstanceUniqueReelle.h"

#include "core/FichierTexte.h"

#include <QDBusMessage>
#include <QDBusServer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/statvfs.h>
#include <unistd.h>

InstanceUniqueReelle::InstanceUniqueReelle(QObject* parent)
    : InstanceUniqueReelle(QDBusConnection::sessionBus(), parent)
{
}

InstanceUniqueReelle::InstanceUniqueReelle(const QDBusConnection& bus, QObject* parent)
    : InstanceUnique(parent), bus_(bus)
{
}

InstanceUniqueReelle::~InstanceUniqueReelle() = default;

QString InstanceUniqueReelle::cheminPrise()
{
    // The user's private runtime folder keeps other users off the socket.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return dossier + QStringLiteral("/nuvaldo-") + qEnvironmentVariable("USER") +
           QStringLiteral(".sock");
}

namespace {

bool processusVivant(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// What keeps the lock file from being made in `dossier`.
InstanceUnique::Resultat diagnostique(const QString& dossier, const QString& verrou)
{
    constexpr auto impossible = InstanceUnique::Verrou::Impossible;
    // A folder that could not be made: what stands in the way is the
    // nearest thing that exists on its path.
    QFileInfo infoDossier(QDir::cleanPath(dossier));
    while (!infoDossier.exists() && !infoDossier.isRoot() &&
           infoDossier.absolutePath() != infoDossier.absoluteFilePath())
        infoDossier = QFileInfo(infoDossier.absolutePath());
    if (!infoDossier.isDir())
        return {impossible, InstanceUnique::Probleme::PasUnDossier, {}};
    if (QFileInfo(verrou).isDir())
        return {impossible, InstanceUnique::Probleme::VerrouEstUnDossier, {}};
    const QByteArray chemin = QFile::encodeName(infoDossier.absoluteFilePath());
    struct statvfs disque = {};
    if (::statvfs(chemin.constData(), &disque) == 0) {
        if (disque.f_flag & ST_RDONLY)
            return {impossible, InstanceUnique::Probleme::LectureSeule, {}};
        if (disque.f_bavail == 0 || disque.f_favail == 0)
            return {impossible, InstanceUnique::Probleme::Plein, {}};
    }
    if (::access(chemin.constData(), W_OK | X_OK) != 0)
        return {impossible, InstanceUnique::Probleme::LectureSeule, {}};
    // Try it: a disc can be short of room before statvfs says none is left.
    const QString essai = infoDossier.absoluteFilePath() + QStringLiteral("/.nuvaldo-essai");
    FichierTexte::Erreur erreur;
    if (FichierTexte::ecritOctets(FichierTexte::Ecritures{}, essai, QByteArray(512, ' '), &erreur))
        QFile::remove(essai);
    else if (erreur.numero == FichierTexte::kErreurDisquePlein)
        return {impossible, InstanceUnique::Probleme::Plein, {}};
    return {impossible, InstanceUnique::Probleme::Autre, erreur.description};
}

} // namespace

InstanceUnique::Resultat InstanceUniqueReelle::prendVerrou(const QString& dossierVerrou)
{
    QDir().mkpath(dossierVerrou);
    const QString chemin = dossierVerrou + QStringLiteral("nuvaldo.lock");
    verrou_ = std::make_unique<QLockFile>(chemin);
    if (verrou_->tryLock(0)) {
        ecoute();
        return {};
    }
    // Only a lock that a live process holds means another copy runs; a
    // stale one left in a folder where it cannot be removed does not.
    qint64 pid = 0;
    QString hote;
    QString appli;
    const bool tenu = verrou_->error() == QLockFile::LockFailedError &&
                      !QFileInfo(chemin).isDir() && verrou_->getLockInfo(&pid, &hote, &appli) &&
                      (processusVivant(pid) || hote != QSysInfo::machineHostName());
    verrou_.reset();
    if (!tenu)
        return diagnostique(dossierVerrou, chemin);
    demandeAffichage();
    return {Verrou::AutreInstance, Probleme::Aucun, {}};
}

void InstanceUniqueReelle::Activate(const QVariantMap&)
{
    Q_EMIT affichageDemande();
}

void InstanceUniqueReelle::ecoute()
{
    constexpr auto exporte = QDBusConnection::ExportScriptableSlots;
    if (bus_.isConnected() && bus_.registerObject(kObjet, this, exporte)) {
        if (bus_.registerService(kNomBus))
            return;
        // The name is another copy's, on another data folder.
        bus_.unregisterObject(kObjet);
    }
    // The lock is ours: a socket left there is a copy's that has ended.
    const QString prise = cheminPrise();
    QFile::remove(prise);
    serveur_ = new QDBusServer(QStringLiteral("unix:path=") + prise, this);
    connect(serveur_, &QDBusServer::newConnection, this,
            [this](QDBusConnection client) { client.registerObject(kObjet, this, exporte); });
}

void InstanceUniqueReelle::demandeAffichage()
{
    // Waits for the answer with the events running: in a test the first
    // copy answers from this very thread.
    const auto appelle = [](QDBusConnection connexion, const QString& service) {
        QDBusMessage appel = QDBusMessage::createMethodCall(
            service, kObjet, QStringLiteral("org.freedesktop.Application"),
            QStringLiteral("Activate"));
        appel << QVariantMap();
        appel.setAutoStartService(false);
        return connexion.call(appel, QDBus::BlockWithGui, 1000).type() ==
               QDBusMessage::ReplyMessage;
    };
    if (bus_.isConnected() && appelle(bus_, kNomBus))
        return;
    const QString nom = QStringLiteral("nuvaldo-seconde");
    {
        const QDBusConnection pair =
            QDBusConnection::connectToPeer(QStringLiteral("unix:path=") + cheminPrise(), nom);
        if (pair.isConnected())
            appelle(pair, {});
    }
    QDBusConnection::disconnectFromPeer(nom);
}
