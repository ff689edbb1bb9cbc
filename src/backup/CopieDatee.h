#pragma once

#include <QDateTime>
#include <QString>

#include "core/FichierTexte.h"

// A copy of a data file kept beside it before the file is replaced:
// "NUVALDO.NVD.20141211-230542.bak". Returns the copy's path, empty with
// `erreur` set when the copy failed.
QString gardeCopieDatee(const QString& chemin, const QDateTime& instant,
                        FichierTexte::Erreur* erreur);
