// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <functional>

class Messages;
struct Programme;

// The export of every reminder, and the memo, as a text file to print,
// keep or import back: Liste_Rappels.txt or List.txt in the data folder.
namespace Export {

QString nomFichierExport(bool estFrancais);

// "Liste des rappels de Nuvaldo - 1er décembre 2014": the suffix "er" on
// the 1st in French only.
QString enteteExport(const Messages& messages, const QLocale& locale, bool estFrancais,
                     QDate aujourdhui);

// The heading, its row of dashes, the reminder lines and, when there is a
// memo, an empty line, the memo's heading and the memo; one line break at
// the end.
QString texteExport(const Messages& messages, const QString& entete,
                    const QList<QStringView>& lignes, const QString& memo);

// The question asked before the export.
QString questionExport(const Messages& messages, const QString& nomFichier,
                       const QString& dossierDonnees);

// cmdExport of the management window: asks, writes the file and opens it
// with the desktop's program for text files. `occupe` shows the busy
// pointer while the file is written.
void imprimeNVD(Programme& p, const std::function<void(bool)>& occupe = {});

} // namespace Export
