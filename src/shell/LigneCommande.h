// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Dialogues;
class Dossiers;
class Horloge;
class Messages;
class Regional;

// The program asked from a script: it reads the reminder file and prints
// one line per reminder, without a window, the single-instance lock or any
// write, so it also works while the program runs.
class LigneCommande
{
public:
    // What a run of the command line reads with; the boxes of the file's
    // errors become lines on standard error.
    struct Services
    {
        const Dossiers& dossiers;
        const Regional& regional;
        const Horloge& horloge;
        Dialogues& dialogues;
        // Writes `rappels` as a calendar to `chemin`, or into `sortie` for
        // "-"; returns the failure's message, empty on success. The calendar
        // is made above this floor, hence a function.
        std::function<QString(const QList<Rappel>& rappels, const QString& chemin,
                              const Messages& messages, QByteArray& sortie)>
            exporteCalendrier;
    };

    enum class Action
    {
        Aujourdhui,
        Prochains,
        // --export-ics FILE.
        Calendrier,
        Aide,
        Version,
        Erreur
    };

    struct Demande
    {
        Action action = Action::Aujourdhui;
        // --next N.
        int jours = 0;
        // --date; invalid for the clock's today.
        QDate date;
        // --export-ics: the file, "-" for standard output.
        QString chemin;
        // The help, the version, or the one-line error.
        QString texte;
    };

    // What the run ends with.
    enum Statut
    {
        Reussi = 0,
        // The reminder file could not be read, or the calendar not written.
        FichierIllisible = 1,
        MauvaisArguments = 2
    };

    // `arguments` as the program receives them, its own name first: the
    // window opens when there is nothing more, or only the options of the
    // window system (-platform, -session...).
    static bool ouvreFenetre(const QStringList& arguments);
    static Demande analyse(const QStringList& arguments, const Messages& messages);

    // One "YYYY-MM-DD<TAB>text" line, ended by LF, for each reminder falling
    // `premier` to `dernier` days after `aujourdhui`, in date order then in
    // the order of `rappels` (file order). A 29 February falls on 1 March
    // in common years, as everywhere in the program.
    static QString lignes(const QList<Rappel>& rappels, QDate aujourdhui, int premier, int dernier);

    explicit LigneCommande(Services services) : s_(services) {}

    // Runs `arguments`: what goes to standard output in `sortie`, to
    // standard error in `erreurs`.
    int lance(const QStringList& arguments, QString& sortie, QString& erreurs);

private:
    int exporte(const QString& chemin, const QList<Rappel>& rappels, const Messages& messages,
                QString& sortie, QString& erreurs);

    Services s_;
};
