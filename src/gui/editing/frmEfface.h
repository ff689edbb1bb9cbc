// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmEfface;
}
class HoteEdition;
struct Programme;

// Asks before the framed reminder is deleted, and offers to stop asking.
// Made once and hidden after each use.
class frmEfface : public QDialog
{
    Q_OBJECT

public:
    frmEfface(Programme& programme, HoteEdition& hote, QWidget* parent = nullptr);
    ~frmEfface() override;

    // Beside the main window's frame, its box unticked; the main window
    // turns busy.
    void ouvre();

    // cmdOK: deletes (and, ticked, stops asking from now on).
    void accept() override;
    // cmdAnnule and Escape: nothing deleted, the option unchanged.
    void reject() override;

private:
    void chkConfirm_Click(bool coche);

    Programme& p_;
    HoteEdition& hote_;
    std::unique_ptr<Ui::frmEfface> ui_;
};
