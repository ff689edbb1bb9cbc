// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class frmAjout;
}
class HoteEdition;
class QAction;
class QLabel;
class QMenu;
class SaisieJourMois;
class frmIcone;
struct EtatEdition;
struct Programme;

// The add dialog: reminders entered one after the other. Made once and
// hidden on return; modeless, the main window staying busy underneath.
class frmAjout : public QDialog
{
    Q_OBJECT

public:
    frmAjout(Programme& programme, EtatEdition& etat, HoteEdition& hote, QWidget* parent = nullptr);
    ~frmAjout() override;

    // Shows the dialog empty, the focus in the day box; the main window
    // turns busy.
    void ouvre();

    // cmdFin, Escape and the close box: back to the main window.
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void appliqueTextes();
    void peint(bool actif);
    void place();
    void cmdAjout_Click();
    void mnuModif_Click();
    void iconeFermee();
    void montreIcones(int survolee);

    Programme& p_;
    EtatEdition& etat_;
    HoteEdition& hote_;
    std::unique_ptr<Ui::frmAjout> ui_;
    SaisieJourMois* saisie_;
    QMenu* mnuCont_;
    QAction* mnuModif_;
    QLabel* icones_[2];
    QPointer<frmIcone> frmIcone_;
};
