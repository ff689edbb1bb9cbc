#pragma once

#include "platform/Shell.h"

#include <QList>
#include <QStringList>
#include <QUrl>

class ShellTest : public Shell
{
public:
    bool ouvreDocument(const QString& chemin) override
    {
        documentsOuverts.append(chemin);
        return ouvertureReussie;
    }
    bool ouvreAdresse(const QUrl& adresse) override
    {
        adressesOuvertes.append(adresse);
        return ouvertureReussie;
    }
    bool lanceEconomiseurEcran() override
    {
        ++economiseursLances;
        return true;
    }

    QStringList documentsOuverts;
    QList<QUrl> adressesOuvertes;
    bool ouvertureReussie = true;
    int economiseursLances = 0;
};
