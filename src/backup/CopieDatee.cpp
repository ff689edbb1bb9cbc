/*
 * Copies a data file to a dated name beside it and returns that name. On failure it returns an
 * empty string, with `erreur` set to the access error and QFile's text.
 */
#include "CopieDatee.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Path or file access error, in the numbering FichierTexte uses.
constexpr int kErreurAcces = 75;
} // namespace

QString gardeCopieDatee(const QString& chemin, const QDateTime& instant,
                        FichierTexte::Erreur* erreur)
{
    const QString base = chemin + u'.' + instant.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString cible = base + QStringLiteral(".bak");
    // A taken name gets -2, -3 and so on before .bak, so an earlier copy made in the same second
    // is not overwritten.
    for (int n = 2; QFileInfo::exists(cible); ++n)
        cible = base + u'-' + QString::number(n) + QStringLiteral(".bak");
    QFile fichier(chemin);
    if (fichier.copy(cible))
        return cible;
    if (erreur)
        *erreur = {kErreurAcces, fichier.errorString()};
    return {};
}
