// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dossiers.h"

// Answers the Dossiers questions from Qt's standard paths, the executable's location and the
// mounted volumes of this desktop.
class DossiersReel : public Dossiers
{
public:
    QString dossierApplication() const override;
    QString dossierDonneesUtilisateur() const override;
    QString dossierConfiguration() const override;
    QString dossierDemarrage() const override;
    QString cheminExecutable() const override;
    QStringList lieuxFichiers() const override;
};
