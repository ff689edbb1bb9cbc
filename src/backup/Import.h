#pragma once

#include "core/FichierTexte.h"

#include <QString>
#include <QStringList>

class Messages;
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
bool estNomAImporter(const QString& nom);

// What a source file holds once cleaned.
struct Contenu
{
    // Its reminder lines as the reminder file writes them: day and month
    // made valid, on two digits, in the user's order with `sepDate`.
    QStringList lignes;
    // Lines that are neither reminders nor blank lines, rows of dashes or
    // the heading above such a row: left out, and said so.
    int lignesLaissees = 0;
};

// The reminder lines of a file's text: a line whose third character is
// `sepDate`, ".", "/" or "-" and whose characters 1-2 and 4-5 are numbers.
Contenu nettoie(QStringView texte, const ReglagesRegionaux& reglages);
Contenu nettoyageFichierSauv(const QString& chemin, const ReglagesRegionaux& reglages,
                             FichierTexte::Erreur* erreur);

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

// Shows the summary of the chosen file; true when the user wants it imported.
bool IsThisFileGoodtoImport(Programme& p, const QString& dossierSource,
                            const QString& nomFichierSource);

struct IssueImport
{
    bool reussie = false;
    // The dated copies of the files the import replaced.
    QStringList copies;
};

// Replaces the reminder file with the source's reminders and, when the
// source lies in another folder beside a preferences file, the preferences
// with that one; a dated copy of each replaced file stays in the data
// folder. A file without reminders replaces nothing. Failures are shown.
IssueImport ImportSauvegarde(Programme& p, const QString& dossierSource,
                             const QString& nomFichierSource);

// "La sauvegarde a été importée avec succès", the number of reminders and
// where the copies of the replaced files are.
QString messageReussite(const Messages& messages, int nbRappels, const QStringList& copies);

} // namespace Import
