#pragma once

// What a dialog opened from the main window asks of it.
class HoteDialogue
{
public:
    virtual ~HoteDialogue() = default;

    // The main window idle and dimmed while the dialog is open.
    virtual void fenetrePrincipaleOccupee() = 0;
    // The dialog closed: the main window as it was before (its empty state
    // when there is no reminder), with the focus.
    virtual void fenetrePrincipaleRendue() = 0;
    // The program's help (F1).
    virtual void ouvreAide() = 0;
};
