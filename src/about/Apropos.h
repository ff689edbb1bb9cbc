// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class Messages;

// What the about window shows, apart from the window.
namespace Apropos {

// The project's home page, opened from the maker's name and from the other
// programs window.
inline const QUrl adresseSite{QStringLiteral("https://nuvaldo.example.org/")};
QUrl adresseCourriel();

// One row of the translators' list, with the flag its file's code gives.
struct LigneTraducteur
{
    QString texte;
    QString code;
    QString langInLocal;
};

// "LangInEnglish (LangInLocal) - Auteur", or without the brackets when both
// names are the same, one row per language file, sorted as the list shows
// them. Each row takes the code and local name of the first file whose
// English name begins the row.
QList<LigneTraducteur> getTraducteurs(const QString& dossierLangues);

// The flags we draw; any other code gets the neutral flag.
bool aUnDrapeau(const QString& code);

// The caption, its "%%" standing for the version.
QString titre(const Messages& messages);
// The maker's line.
QString texteAuteur(const Messages& messages);
// The greeting 14 s after opening: "Coucou ! à la Belgique !".
QString texteCoucou(const Messages& messages, const QString& suffixeRegion);

} // namespace Apropos
