#pragma once

#include "platform/Dossiers.h"

class DossiersTest : public Dossiers
{
public:
    DossiersTest(QString application, QString donnees, QString demarrage = {})
        : application_(std::move(application)), donnees_(std::move(donnees)),
          demarrage_(std::move(demarrage))
    {
    }

    QString dossierApplication() const override { return application_; }
    QString dossierDonneesUtilisateur() const override { return donnees_; }
    QString dossierDemarrage() const override { return demarrage_; }
    QString cheminExecutable() const override { return QStringLiteral("/usr/bin/nuvaldo"); }
    QStringList lieuxFichiers() const override
    {
        return lieux.isEmpty() ? QStringList{donnees_} : lieux;
    }

    // The places the import window lists; the user data folder when empty.
    QStringList lieux;

private:
    QString application_;
    QString donnees_;
    QString demarrage_;
};
