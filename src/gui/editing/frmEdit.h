// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DialogueEdition.h"

// Edits the reminder selected in the management list. Modeless, the
// management window disabled while it is open.
class frmEdit : public DialogueEdition
{
    Q_OBJECT

public:
    // `ligne` is the entry at 0-based `index` of the management list, whose
    // window has its top at `hautGestion` on the screen.
    frmEdit(Programme& programme, EtatEdition& etat, HoteEdition& hote, const QString& ligne,
            int index, int hautGestion, QWidget* parent = nullptr);

    void reject() override;

signals:
    // Stored: the reminder now stands at 0-based `position` of the list.
    void rappelRemplace(int position);
    void editionAnnulee();

private:
    void cmdOK_Click() override;
    void place();

    int hautGestion_;
};
