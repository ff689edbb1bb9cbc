// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DossiersReel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {
// Adds the trailing '/' that Dossiers promises; an empty path stays empty, so callers can still
// test for unknown.
QString avecBarre(const QString& chemin)
{
    if (chemin.isEmpty() || chemin.endsWith(u'/'))
        return chemin;
    return chemin + u'/';
}
} // namespace

QString DossiersReel::dossierApplication() const
{
    // In the build tree the data lies beside the executable; once installed,
    // under share/ beside bin/, whatever prefix the install was given.
    const QDir exe(QCoreApplication::applicationDirPath());
    // LANG.TXT marks a data folder: the executable's own folder is tried before the relative share
    // path.
    for (const QString& dossier : {exe.path(), exe.filePath(QStringLiteral(NUVALDO_SHARE_RELATIF))})
        if (QFileInfo::exists(dossier + QStringLiteral("/LANG.TXT")))
            return avecBarre(QDir::cleanPath(dossier));
    // When neither candidate has it, the compiled-in share folder is returned without checking.
    return avecBarre(QStringLiteral(NUVALDO_SHARE_DIR));
}

QString DossiersReel::dossierDonneesUtilisateur() const
{
    return avecBarre(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString DossiersReel::dossierConfiguration() const
{
    return avecBarre(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString DossiersReel::dossierDemarrage() const
{
    const QString configuration = dossierConfiguration();
    // An empty configuration folder means unknown, so no autostart folder is built from a bare
    // "autostart/".
    return configuration.isEmpty() ? QString() : configuration + QStringLiteral("autostart/");
}

QString DossiersReel::cheminExecutable() const
{
    return QCoreApplication::applicationFilePath();
}

QStringList DossiersReel::lieuxFichiers() const
{
    QStringList lieux{avecBarre(QDir::homePath())};
    // Removable media as the desktop mounts them.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString racine = volume.rootPath();
        // Only ready volumes under the usual removable-media mount points are listed; other mounts
        // are left out.
        if (volume.isValid() && volume.isReady() &&
            (racine.startsWith(QStringLiteral("/media/")) ||
             racine.startsWith(QStringLiteral("/run/media/"))))
            lieux.append(avecBarre(racine));
    }
    lieux.append(QStringLiteral("/"));
    // The home folder can equal a mount root or "/", so duplicates are dropped, keeping the first
    // one's place.
    lieux.removeDuplicates();
    return lieux;
}
