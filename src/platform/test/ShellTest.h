#pragma once

#include "platform/Shell.h"

#include <QStringList>

class ShellTest : public Shell
{
public:
    void ouvreDocument(const QString& chemin, std::function<void()> siEchec) override
    {
        documentsOuverts.append(chemin);
        if (!ouvertureReussie)
            siEchec();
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
