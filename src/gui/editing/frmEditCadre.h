// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogueEdition.h"

// Edits the reminder framed on the main window; modal over it.
class frmEditCadre : public DialogueEdition
{
    Q_OBJECT

public:
    frmEditCadre(Programme& programme, EtatEdition& etat, HoteEdition& hote,
                 QWidget* parent = nullptr);

    // Fills the boxes with the framed reminder, puts the main window in its
    // busy state and shows the dialog modally (without blocking).
    void ouvre();

    void reject() override;
    void done(int resultat) override;

private:
    void cmdOK_Click() override;
};
