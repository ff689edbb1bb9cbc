// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "backup/HoteImport.h"

#include <QPointer>

class EditionPrincipale;
class frmImport;
class frmMain;
struct Programme;

// The import window as the main window opens it, from itself or from the
// management window, and what it asks of them.
class ImportPrincipal : public HoteImport
{
public:
    ImportPrincipal(Programme& programme, frmMain& fenetre, EditionPrincipale& edition);
    ~ImportPrincipal() override;

    void ouvre();
    // Closed, not deleted: the reload may come from the import itself.
    void ferme();

    void attendImport(bool enAttente) override;
    void ouvreAide() override;
    void sauvegardeImportee(const QStringList& copies) override;
    void rappelsAjoutes() override;

private:
    Programme& p_;
    frmMain& fenetre_;
    EditionPrincipale& edition_;
    // Made at each opening, gone when it closes.
    QPointer<frmImport> import_;
};
