// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class frmGestion;
}
class HoteEdition;
class frmEdit;
struct EtatEdition;
struct Programme;

// The management list: every reminder in date order, edited or deleted one
// at a time, or all at once. Made once and hidden when closed; the main
// window stays busy while it is shown.
class frmGestion : public QDialog
{
    Q_OBJECT

public:
    frmGestion(Programme& programme, EtatEdition& etat, HoteEdition& hote,
               QWidget* parent = nullptr);
    ~frmGestion() override;

    // With reminders stored: the main window turns busy, the list is
    // refilled from the file and its entry at 0-based `indexPremierAVenir`
    // selected.
    void ouvre(int indexPremierAVenir);
    // The window, its buttons and its list enabled or not (while frmEdit or
    // the import dialog is open); enabling ends the editing.
    void activeGestion(bool actif);

    // cmdFin, Escape and the close box: back to the main window.
    void reject() override;

signals:
    // cmdExport, cmdExportIcs and cmdImport; the import dialog is shown
    // between activeGestion(false) and activeGestion(true).
    void exportDemande();
    void exportICalendarDemande();
    void importDemande();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void appliqueTextes();
    void remplitListe();
    void selectionne(int ligne);
    void lisRappel_Click();
    void cmdEdit_Click();
    void cmdEfface_Click();
    void cmdEffaceAll_Click();
    void finEdition(int position);
    // The main window back from its busy state with no reminder left.
    void plusAucunRappel();

    Programme& p_;
    EtatEdition& etat_;
    HoteEdition& hote_;
    std::unique_ptr<Ui::frmGestion> ui_;
    QPointer<frmEdit> frmEdit_;
};
