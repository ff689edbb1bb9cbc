// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InstanceUnique.h"

#include <memory>

class QLocalServer;
class QLockFile;

class InstanceUniqueReelle : public InstanceUnique
{
    Q_OBJECT
public:
    explicit InstanceUniqueReelle(QObject* parent = nullptr);
    ~InstanceUniqueReelle() override;

    Resultat prendVerrou(const QString& dossierVerrou) override;

private:
    static QString nomServeur();
    void ecoute();

    std::unique_ptr<QLockFile> verrou_;
    QLocalServer* serveur_ = nullptr;
};
