// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DossierNatif.h"

#include "FichierTexte.h"

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace DossierNatif {

// The folder handle is closed by the unique_ptr on every return; `lu` is set before the null test,
// so a caller can tell a folder that could not be opened from an empty one, which also yields an
// empty list.
QList<Entree> entrees(const QByteArray& dossier, bool* lu)
{
    QList<Entree> liste;
    const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dossier.constData()), &::closedir);
    if (lu)
        *lu = d != nullptr;
    if (!d)
        return liste;
    while (const dirent* e = ::readdir(d.get())) {
        const QByteArray nom(e->d_name);
        if (nom == "." || nom == "..")
            continue;
        // fstatat is given the entry's name relative to the open folder, so the raw bytes are used
        // as they are, and flag 0 follows links; an entry whose stat fails, such as a dangling
        // link, counts as not a folder.
        struct stat etat = {};
        // Followed through links, as a folder tree shows them.
        const bool dossierOuLien =
            ::fstatat(::dirfd(d.get()), e->d_name, &etat, 0) == 0 && S_ISDIR(etat.st_mode);
        liste.append({nom, dossierOuLien});
    }
    return liste;
}

QString lisible(const QByteArray& chemin)
{
    return FichierTexte::decode(chemin);
}

// Folders are skipped and each name is decoded before the case-blind compare; the first match in
// readdir order wins, and its raw bytes come back so a path can be rebuilt.
QByteArray trouveSansCasse(const QByteArray& dossier, const QString& nom)
{
    for (const Entree& e : entrees(dossier)) {
        if (!e.estDossier && lisible(e.nom).compare(nom, Qt::CaseInsensitive) == 0)
            return e.nom;
    }
    return {};
}

// Same device and same inode after stat, which follows links; false when either path cannot be
// stat'ed.
bool memeDossier(const QByteArray& a, const QByteArray& b)
{
    struct stat ea = {};
    struct stat eb = {};
    return ::stat(a.constData(), &ea) == 0 && ::stat(b.constData(), &eb) == 0 &&
           ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
}

} // namespace DossierNatif
