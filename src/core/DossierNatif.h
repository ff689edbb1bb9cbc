// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Folders read as the system names their entries. Qt's own listing leaves
// out every name whose bytes are not valid UTF-8 (a folder made on another
// system, a medium written on Windows); the import must still reach them,
// so their paths are kept as bytes.
namespace DossierNatif {

struct Entree
{
    QByteArray nom;
    // A folder, or a link to one.
    bool estDossier = false;
};

// The entries of `dossier`, without "." and ".."; nothing when it cannot be
// read, and `lu` then says so.
QList<Entree> entrees(const QByteArray& dossier, bool* lu = nullptr);

// A name or a path as the user reads it: UTF-8 when it is, else Windows-1252.
QString lisible(const QByteArray& chemin);

// The entry of `dossier` named `nom` whatever the case; empty when none.
QByteArray trouveSansCasse(const QByteArray& dossier, const QString& nom);

// Both name the same folder (through links, or written differently).
bool memeDossier(const QByteArray& a, const QByteArray& b);

} // namespace DossierNatif
