#pragma once

#include <QString>
#include <QUrl>

class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a document with its associated program; false when it could not.
    virtual bool ouvreDocument(const QString& chemin) = 0;
    // Opens a web page or a new e-mail with the desktop's program; false
    // when it could not.
    virtual bool ouvreAdresse(const QUrl& adresse) = 0;
    virtual bool lanceEconomiseurEcran() = 0;
};
