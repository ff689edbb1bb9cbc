#pragma once

#include "platform/Shell.h"

#include <QStringList>

class ShellTest : public Shell
{
public:
    bool ouvreDocument(const QString& chemin) override
    {
        documentsOuverts.append(chemin);
        return ouvertureReussie;
    }
    bool lanceEconomiseurEcran() override
    {
        ++economiseursLances;
        return true;
    }

    QStringList documentsOuverts;
    bool ouvertureReussie = true;
    int economiseursLances = 0;
};
