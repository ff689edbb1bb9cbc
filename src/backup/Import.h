// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FichierTexte.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Messages;
struct Chemins;
struct Programme;
struct ReglagesRegionaux;

// The import of an automatic backup or an exported list in place of the
// reminder file. Nothing is merged: the file's reminders replace them all.
namespace Import {

// The summary shows at most this many reminders.
constexpr int kApercuMaxi = 10;

// The names of the files the import offers ("Sauvegarde.txt", ...),
// compared without regard to case.
const QStringList& nomsAImporter();
// One of those names, or the dated copy of one that a backup kept before
// it replaced a larger one ("Sauvegarde.txt.20141211-230542.bak").
bool estNomAImporter(const QString& nom);

// What a source file holds once cleaned.
struct Contenu
{
    // Its reminder lines as the reminder file writes them: day and month
    // made valid, on two digits, in the user's order with `sepDate`.
    QStringList lignes;
    // Lines that are neither reminders nor blank lines, rows of dashes, the
    // heading above such a row or an exported list's memo: left out, and
    // said so.
    int lignesLaissees = 0;
};

// The headings an exported list puts above its memo, in the table's
// language, in French and in each language file of the data folder.
QStringList titresMemo(const Messages& messages, const Chemins& chemins);

// The reminder lines of a file's text: a line whose third character is
// `sepDate`, ".", "/" or "-" and whose characters 1-2 and 4-5 are numbers,
// up to a line that is one of `titresMemo` followed by " :", after which
// comes the memo of an exported list.
Contenu nettoie(QStringView texte, const ReglagesRegionaux& reglages,
                const QStringList& titresMemo = {});
// The same, read from the file at `chemin` (the system's bytes).
Contenu nettoyageFichierSauv(const QByteArray& chemin, const ReglagesRegionaux& reglages,
                             const QStringList& titresMemo, FichierTexte::Erreur* erreur);

// A file chosen for import: its folder as the system names it (bytes that
// need not be UTF-8), ending with '/', and its name.
struct Source
{
    Source(const QString& dossier, const QString& nom);
    static Source natif(const QByteArray& dossier, const QString& nom);

    QByteArray chemin() const;
    // The folder and the whole path as the user reads them.
    QString dossierLisible() const;
    QString cheminLisible() const;

    QByteArray dossier;
    QString nom;
};

// A source read once, when its summary is made: an import takes exactly
// what the summary showed, whatever happens to the file meanwhile.
struct Lecture
{
    explicit Lecture(Source s) : source(std::move(s)) {}

    Source source;
    Contenu contenu;
    FichierTexte::Erreur erreur;
    // The preferences file beside it, when it comes along (another folder
    // than the data folder, a file of whole records).
    std::optional<QByteArray> preferences;
};
Lecture litSource(const Programme& p, const Source& source);

struct Resume
{
    int nbRappelsSauv = 0;
    QStringList apercuRappels;
    int lignesLaissees = 0;
};
Resume getTotalRappelsSauv(const Contenu& contenu);

// The summary of the file `nom` in `dossier` (ending with '/'): with
// reminders it ends with the question, without it says so in capitals.
QString texteResume(const Messages& messages, const QString& nom, const QString& dossier,
                    const Resume& resume);
// "CE FICHIER NE CONTIENT AUCUN RAPPEL !"
QString texteSansRappel(const Messages& messages);

// Reads the chosen file and shows its summary, or why it could not be
// read; what was read when the user wants it imported.
std::optional<Lecture> IsThisFileGoodtoImport(Programme& p, const Source& source);

struct IssueImport
{
    bool reussie = false;
    // The dated copies of the files the import replaced.
    QStringList copies;
};

// Replaces the reminder file with the reminders read and, when they came
// with a preferences file, the preferences with that one; whatever stood
// in their place is kept in the data folder under a dated name (copied, or
// moved aside when it cannot be read). Reminders or none, failures are
// told.
IssueImport ImportSauvegarde(Programme& p, const Lecture& lecture);

// "La sauvegarde a été importée avec succès", the number of reminders and
// where the copies of the replaced files are.
QString messageReussite(const Messages& messages, int nbRappels, const QStringList& copies);

} // namespace Import
