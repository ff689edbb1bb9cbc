// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmIcone;
}
class HoteEdition;
struct Programme;

// The four texts that the add dialog's icons and Ctrl+1 to Ctrl+4 put into
// a text box. Made when it opens, deleted when it closes.
class frmIcone : public QDialog
{
    Q_OBJECT

public:
    // Placed at the add dialog's left, a little below its top.
    frmIcone(Programme& programme, HoteEdition& hote, QPoint coinAjout, QWidget* parent = nullptr);
    ~frmIcone() override;

    // cmdOK: the texts are kept in use and in the preferences.
    void accept() override;

private:
    Programme& p_;
    std::unique_ptr<Ui::frmIcone> ui_;
};
