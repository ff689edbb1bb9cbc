// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InstanceUnique.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <memory>

class QDBusServer;
class QLockFile;

// The copy that holds the lock answers on the session bus under the
// desktop entry's name, as desktop applications do; with no bus, on a
// socket of its own in the user's runtime folder.
class InstanceUniqueReelle : public InstanceUnique
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit InstanceUniqueReelle(QObject* parent = nullptr);
    // `bus` stands for the session bus; one that is not connected means none.
    explicit InstanceUniqueReelle(const QDBusConnection& bus, QObject* parent = nullptr);
    ~InstanceUniqueReelle() override;

    Resultat prendVerrou(const QString& dossierVerrou) override;

    static inline const QString kNomBus = QStringLiteral("org.example.nuvaldo");
    static inline const QString kObjet = QStringLiteral("/org/example/nuvaldo");
    // The socket of a run without a session bus.
    static QString cheminPrise();

public slots:
    // What a later start, or the desktop, calls to bring the window back.
    Q_SCRIPTABLE void Activate(const QVariantMap& donneesPlateforme);

private:
    void ecoute();
    void demandeAffichage();

    std::unique_ptr<QLockFile> verrou_;
    QDBusConnection bus_;
    QDBusServer* serveur_ = nullptr;
};
