// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class frmAide;
}
struct Programme;

// The HTML help read in the program's own window, so that F1 needs no
// browser; links to other sites still go to the desktop.
class frmAide : public QDialog
{
    Q_OBJECT

public:
    explicit frmAide(Programme& programme, QWidget* parent = nullptr);
    ~frmAide() override;

    // Shows a help page (a file of the application folder), titled after it.
    void affichePage(const QUrl& page);

private:
    void suitLien(const QUrl& lien);

    Programme& p_;
    std::unique_ptr<Ui::frmAide> ui_;
};
