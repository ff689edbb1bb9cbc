// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dossiers.h"

class DossiersTest : public Dossiers
{
public:
    // The configuration folder lies beside the data: `donnees` + "config/".
    DossiersTest(QString application, QString donnees, QString demarrage = {})
        : application_(std::move(application)), donnees_(std::move(donnees)),
          demarrage_(std::move(demarrage))
    {
        if (!donnees_.isEmpty())
            configuration = donnees_ + QStringLiteral("config/");
    }

    QString dossierApplication() const override { return application_; }
    QString dossierDonneesUtilisateur() const override { return donnees_; }
    QString dossierConfiguration() const override { return configuration; }
    QString dossierDemarrage() const override { return demarrage_; }
    QString cheminExecutable() const override { return QStringLiteral("/usr/bin/nuvaldo"); }
    QStringList lieuxFichiers() const override
    {
        return lieux.isEmpty() ? QStringList{donnees_} : lieux;
    }

    // The places the import window lists; the user data folder when empty.
    QStringList lieux;
    // Where the program's settings file goes; empty: none known.
    QString configuration;

private:
    QString application_;
    QString donnees_;
    QString demarrage_;
};
