// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calendar/JoursFeries.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmFerie;
}
class HoteDialogue;
class SaisieJourMois;
struct Programme;

// The public holidays of one year: the movable ones of the user's country
// and language, and the fixed ones the user keeps, which can be added and
// deleted. Made at each opening, deleted when closed.
class frmFerie : public QDialog
{
    Q_OBJECT

public:
    frmFerie(Programme& programme, HoteDialogue& hote, QWidget* parent = nullptr);
    ~frmFerie() override;

    // Shows the window on the current year; the main window turns busy.
    void ouvre();

    int anneeFerie() const { return anneeFerie_; }

    void done(int resultat) override;

private:
    void appliqueTextes();
    void peint();
    void place();
    void afficheLesJoursVariables();
    void afficheLesJoursfixes();
    void changeAnnee(int pas);
    void cmdAjout_Click();
    void cmdValider_Click();
    void cmdEfface_Click();
    void cmdAutres_Click();
    QString texteAutresDates() const;
    // The entry row shown (adding) or hidden.
    void montreSaisie(bool visible);

    Programme& p_;
    HoteDialogue& hote_;
    std::unique_ptr<Ui::frmFerie> ui_;
    SaisieJourMois* saisie_;
    JoursFixes joursFixes_;
    int anneeFerie_ = 0;
    QDate pentecote_;
};
