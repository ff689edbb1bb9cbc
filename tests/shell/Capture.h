#pragma once

#include <QDir>
#include <QWidget>

// Saves a picture of the window into the folder named by NUVALDO_CAPTURES,
// for looking at the windows outside a test run; false when not asked.
inline bool captureDemandee()
{
    return qEnvironmentVariableIsSet("NUVALDO_CAPTURES");
}

inline void capture(QWidget* fenetre, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("NUVALDO_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    fenetre->grab().save(dossier + u'/' + nom + QStringLiteral(".png"));
}
