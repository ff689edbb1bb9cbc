// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/ControleSaisie.h"

#include <QString>

// What the reminder editors share while the program runs.
struct EtatEdition
{
    // verifChiffresOk, avis29Fevrier, accepte29Fevrier, editionEnCours.
    DrapeauxSaisie saisie;
    // The last text added, or the text being edited: Ctrl+5 gives it back.
    QString texteRepete;
    // 1 while adding, 2 while editing.
    int modeEdition = 0;
    // 1-based position, in the management list, of the reminder frmEdit edits.
    int indexEdite = 0;
};
