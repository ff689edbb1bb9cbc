#pragma once

struct Programme;

// The start-up of the program, its files and state; the main window then
// shows what it finds in `Programme`. Each step goes on when one before it
// failed.
enum class IssueChargement
{
    Pret,
    // Another copy already runs: it has been asked to show itself.
    DejaOuvert,
    // The user chose to stop after a regional-settings warning.
    Abandon,
};

IssueChargement chargeProgramme(Programme& p);

// Closes the files the program holds open.
void dechargeProgramme(Programme& p);
