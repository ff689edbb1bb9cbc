// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class Dialogues;
class Horloge;
class Messages;

// Program-wide flags of the day, month and text checks.
struct DrapeauxSaisie
{
    // Cleared when a non-digit has just been reported; the dialog sets it again.
    bool verifChiffresOk = true;
    // A 29 February was accepted in a leap year; the add dialog tells the user.
    bool avis29Fevrier = false;
    // The 29 February question was answered with anything but No.
    bool accepte29Fevrier = false;
    // An edit dialog or panel is filling or editing its boxes.
    bool editionEnCours = false;
};

// The dialog whose weekday and days-until displays the date check fills.
enum class AppelantDate
{
    Ajout,        // frmAjout
    Edition,      // frmEdit
    EditionCadre, // frmEditCadre
    SansAffichage // quarter view panel, public holidays
};

// What the calling dialog shows after a date check.
struct AffichageDate
{
    // Show both displays; false hides them.
    bool afficher = false;
    QString jourSemaine;   // etiJour
    QString joursRestants; // etiNbJrs
    // The next occurrence and the days until it (0 for today).
    QDate date;
    qint64 nbJours = 0;
};

// The checks of what the user types into the day, month and text boxes.
class ControleSaisie
{
public:
    ControleSaisie(DrapeauxSaisie& drapeaux, Dialogues& dialogues, const Messages& messages,
                   const Horloge& horloge, const QLocale& locale);

    // Digits only; an empty box passes. Returns false after the message.
    bool controleChiffres(QStringView texte);
    // Day and month both non-zero; fills `affichage` for the caller.
    bool controleDateSaisie(AppelantDate appelant, int jour, int mois, AffichageDate& affichage);
    // True when the next 29 February to come is in a leap year.
    bool controle29Fevrier();
    void signaleDateImpossible(int jour, int mois);
    // Run on confirming an add or an edit: refuses a date that does not
    // exist, pads day and month to two digits.
    bool controleSaisieRappel(QString& texte, QString& jourTexte, QString& moisTexte);
    bool remplaceRetourLigne(QString& texte);

private:
    int annee29Fevrier() const;
    void remplitAffichage(AppelantDate appelant, QDate date, AffichageDate& affichage) const;

    DrapeauxSaisie& drapeaux_;
    Dialogues& dialogues_;
    const Messages& messages_;
    const Horloge& horloge_;
    QLocale locale_;
};
