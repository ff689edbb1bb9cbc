// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/widgets/SaisieJourMois.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class frmEdit;
}
class HoteEdition;
struct EtatEdition;
struct Programme;

// What the two edit dialogs share: the form, the three boxes and their
// checks. Each dialog is made when it opens and deleted when it closes.
class DialogueEdition : public QDialog
{
    Q_OBJECT

public:
    ~DialogueEdition() override;

    void done(int resultat) override;

protected:
    DialogueEdition(SaisieJourMois::Editeur editeur, int largeur, Programme& programme,
                    EtatEdition& etat, HoteEdition& hote, QWidget* parent);

    struct Saisie
    {
        QString jour;
        QString mois;
        QString texte;
    };
    // cmdOK: the reminder at 0-based `position` of `lisABC` replaced by what
    // the boxes hold once checked; nothing when refused (the focus then in
    // the text box) or not stored.
    std::optional<Saisie> remplaceRappel(int position);
    virtual void cmdOK_Click() = 0;

    Programme& p_;
    EtatEdition& etat_;
    HoteEdition& hote_;
    std::unique_ptr<Ui::frmEdit> ui_;
    SaisieJourMois* saisie_;
};
