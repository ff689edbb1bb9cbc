#pragma once

#include <QString>

class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a document with its associated program; false when it could not.
    virtual bool ouvreDocument(const QString& chemin) = 0;
    virtual bool lanceEconomiseurEcran() = 0;
};
