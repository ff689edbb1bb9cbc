#pragma once

#include <QFile>
#include <QString>

// Small file helpers shared by the tests of the core and preferences.
namespace OutilsFichiers {

inline QString fixture(const QString& sousDossier, const QString& nom)
{
    return QStringLiteral(NUVALDO_FIXTURES_DIR "/") + sousDossier + u'/' + nom;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace OutilsFichiers
