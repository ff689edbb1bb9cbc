// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class Dialogues;
class FichierPreferences;
class Messages;
struct Chemins;
namespace FichierTexte {
class Ecritures;
}

// The data folder and the files the program expects in it.
namespace FichiersDonnees {

// Makes the data folder with its lang/ and fetes/ sub-folders and copies
// there the shipped language and saints files it lacks; a user's file is
// never overwritten. Returns the names of the files copied.
QStringList installeFichiersDonnees(const FichierTexte::Ecritures& ecritures,
                                    const Chemins& chemins);

// Creates an empty reminder file and an empty history when missing; a
// failure is shown as an error box.
void IsFichierNVD(const FichierTexte::Ecritures& ecritures, const Chemins& chemins,
                  Dialogues& dialogues, const Messages& messages);

// The expected files that are absent, in the order they are checked.
QStringList fichiersManquants(const Chemins& chemins, bool estFrancais);

// Rewrites the list of missing files kept from record 21 on.
void isALLfichiersPRESENTS(FichierPreferences& prefs, const Chemins& chemins, bool estFrancais);
void inscritDansFichierNV2(FichierPreferences& prefs, const QString& leFich, int& nombre);

// The message of a second start.
QString texteMsgXP(const Messages& messages);
void getMsgXP(Dialogues& dialogues, const Messages& messages);

// The date line of the main window: "Samedi 1er mars 2014".
QString texteDateTitre(const QDate& date, const QLocale& locale, bool estFrancais);

} // namespace FichiersDonnees
