// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportPrincipal.h"

#include "EditionPrincipale.h"
#include "backup/Import.h"
#include "frmMain.h"
#include "gui/backup/frmImport.h"
#include "gui/editing/frmGestion.h"
#include "platform/Dialogues.h"
#include "shell/Programme.h"

ImportPrincipal::ImportPrincipal(Programme& programme, frmMain& fenetre, EditionPrincipale& edition)
    : p_(programme), fenetre_(fenetre), edition_(edition)
{
}

ImportPrincipal::~ImportPrincipal()
{
    // `import_` is a `QPointer`, so it is null once the window has deleted itself, and deleting
    // null does nothing.
    delete import_;
}

void ImportPrincipal::ouvre()
{
    fenetre_.fermeSeptJours();
    // A new window is made only when none is shown; an open one is left as it is.
    if (import_ && import_->isVisible())
        return;
    import_ = new frmImport(p_, *this);
    import_->ouvre();
}

void ImportPrincipal::ferme()
{
    if (import_)
        import_->close();
}

void ImportPrincipal::attendImport(bool enAttente)
{
    // From the management window, that one waits; the main window already does.
    if (frmGestion* gestion = edition_.gestionAffichee()) {
        // Only the management window is disabled or enabled here; the main window is not touched.
        gestion->activeGestion(!enAttente);
        return;
    }
    fenetre_.activeFenetrePrincipale(!enAttente);
    // Opened from the empty window, it goes back to it.
    if (!enAttente && p_.nbRappels() == 0)
        fenetre_.etatSansRappel();
}

void ImportPrincipal::ouvreAide()
{
    fenetre_.ouvreAide();
}

void ImportPrincipal::sauvegardeImportee(const QStringList& copies)
{
    // The windows are reloaded first, so the reminder count given to the message is read after the
    // reload.
    fenetre_.rechargeFenetres();
    const Messages& m = p_.messages;
    p_.plateforme.dialogues.message(Import::messageReussite(m, p_.nbRappels(), copies),
                                    m(u"Config/8"), Dialogues::Icone::Information);
}

void ImportPrincipal::rappelsAjoutes()
{
    fenetre_.rechargeFenetres();
}
