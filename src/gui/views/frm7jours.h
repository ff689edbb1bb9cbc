// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frm7jours;
}
class HoteVues;
struct EtatVues;
struct Programme;

// The list of the reminders of the next eight days, beside the main window.
// Made once and hidden when closed.
class frm7jours : public QDialog
{
    Q_OBJECT

public:
    frm7jours(Programme& programme, EtatVues& etat, HoteVues& hote, QWidget* parent = nullptr);
    ~frm7jours() override;

    // Loads and fills the list; shows it when it found an entry, else says
    // so (unless the program is starting) and stays closed.
    void ouvre();
    // Fills the list again from the reminder file.
    void getNext7();

    // etiClose, Escape, the close box.
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void place();
    void chkStartOK_Click(bool coche);
    void ferme();

    Programme& p_;
    EtatVues& etat_;
    HoteVues& hote_;
    std::unique_ptr<Ui::frm7jours> ui_;
};
