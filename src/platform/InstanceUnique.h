// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// One running copy per user. The first start holds the lock and listens;
// a later start finds the lock held and asks the first to show itself.
class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    enum class Verrou
    {
        // This run holds the lock.
        Pris,
        // A live copy holds it; it has been asked to show itself.
        AutreInstance,
        // The data folder does not let the lock be taken.
        Impossible,
    };
    // Why the lock could not be taken.
    enum class Probleme
    {
        Aucun,
        LectureSeule,
        Plein,
        PasUnDossier,
        VerrouEstUnDossier,
        Autre,
    };
    struct Resultat
    {
        Verrou verrou = Verrou::Pris;
        Probleme probleme = Probleme::Aucun;
        // The system's words for an `Autre` problem.
        QString description;
    };

    virtual Resultat prendVerrou(const QString& dossierVerrou) = 0;

signals:
    void affichageDemande();
};
