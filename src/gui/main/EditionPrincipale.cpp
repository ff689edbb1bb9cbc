// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditionPrincipale.h"

#include "backup/Export.h"
#include "backup/ExportICalendar.h"
#include "frmMain.h"
#include "gui/editing/frmAjout.h"
#include "gui/editing/frmEditCadre.h"
#include "gui/editing/frmEfface.h"
#include "gui/editing/frmGestion.h"
#include "shell/Navigation.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

#include <QApplication>

// Holds references only: the program state, the main window and its widgets must outlive this
// object.
EditionPrincipale::EditionPrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui)
    : p_(programme), fenetre_(fenetre), ui_(ui)
{
}

EditionPrincipale::~EditionPrincipale() = default;

void EditionPrincipale::ouvreAjout()
{
    // Adding, management and framed-reminder editing all close the seven-day view before opening;
    // `ouvreEfface` does not close it itself.
    fenetre_.fermeSeptJours();
    // Made on the first opening and reused after that, so the window keeps its state between
    // openings until `ferme` resets it.
    if (!ajout_)
        ajout_ = std::make_unique<frmAjout>(p_, p_.edition, *this);
    ajout_->ouvre();
}

void EditionPrincipale::ouvreGestion(const std::function<void()>& import)
{
    fenetre_.fermeSeptJours();
    // The signals are connected only when the window is made. A later call's `import` is therefore
    // not used until `ferme` has thrown the window away.
    if (!gestion_) {
        gestion_ = std::make_unique<frmGestion>(p_, p_.edition, *this);
        QObject::connect(gestion_.get(), &frmGestion::importDemande, &fenetre_, import);
        // Each export calls this with true when it starts and false when it ends. Qt stacks
        // override cursors, so each set must be matched by one restore or the wait cursor stays.
        const auto sablier = [](bool occupe) {
            if (occupe)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        };
        // With `fenetre_` as context object, these connections are cut when the main window is
        // destroyed.
        QObject::connect(gestion_.get(), &frmGestion::exportDemande, &fenetre_,
                         [this, sablier] { Export::imprimeNVD(p_, sablier); });
        QObject::connect(gestion_.get(), &frmGestion::exportICalendarDemande, &fenetre_,
                         [this, sablier] { ExportICalendar::exporteAvecQuestion(p_, sablier); });
    }
    // Opened on the first upcoming reminder, as the navigation state last found it.
    gestion_->ouvre(p_.navigation.indexPremierAVenir);
}

void EditionPrincipale::ouvreEditCadre(int jour, int mois)
{
    // Kept so that the editor can read them back through `jourRappel` and `moisRappel`.
    jourCadre_ = jour;
    moisCadre_ = mois;
    fenetre_.fermeSeptJours();
    (new frmEditCadre(p_, p_.edition, *this))->ouvre();
}

void EditionPrincipale::ouvreEfface()
{
    if (!efface_)
        efface_ = std::make_unique<frmEfface>(p_, *this);
    efface_->ouvre();
    // The busy state made the frame transparent: it stays opaque, so the
    // reminder asked about stands out.
    ui_.etiRappel2->setAutoFillBackground(true);
}

// Null both when the window was never made and when it is hidden; the import uses this to choose
// which window waits.
frmGestion* EditionPrincipale::gestionAffichee() const
{
    return gestion_ && gestion_->isVisible() ? gestion_.get() : nullptr;
}

void EditionPrincipale::ferme()
{
    // Destroys the three kept windows, so the next opener makes new ones from the reloaded state.
    gestion_.reset();
    ajout_.reset();
    efface_.reset();
}

// From here on, most members forward to the main window or read and write the shared program state
// for the editors.
void EditionPrincipale::activeFenetrePrincipale(bool actif)
{
    fenetre_.activeFenetrePrincipale(actif);
}

void EditionPrincipale::ouvreAide()
{
    fenetre_.ouvreAide();
}

void EditionPrincipale::afficheRappelsDuJour()
{
    fenetre_.afficheRappelsDuJour();
}

void EditionPrincipale::chercheProchainRappel()
{
    fenetre_.chercheProchainRappel();
}

void EditionPrincipale::etatSansRappel()
{
    fenetre_.etatSansRappel();
}

void EditionPrincipale::effaceRappelAffiche()
{
    fenetre_.effaceRappelAffiche();
}

void EditionPrincipale::regleDateReference(QDate date)
{
    p_.dateReference = date;
}

void EditionPrincipale::marqueRappelsModifies()
{
    p_.navigation.rappelsModifies = true;
}

QString EditionPrincipale::texteTrouve() const
{
    return p_.navigation.texteTrouve;
}

int EditionPrincipale::indexCadre() const
{
    return p_.navigation.indexCadre;
}

int EditionPrincipale::jourRappel() const
{
    return jourCadre_;
}

int EditionPrincipale::moisRappel() const
{
    return moisCadre_;
}

void EditionPrincipale::activeEtiRappel2()
{
    ui_.etiRappel2->setEnabled(true);
}

void EditionPrincipale::videEtiRappelSiSansRappel()
{
    // Clears the list only when it shows the no-reminder message (key `Base/34`), so a real list
    // of the day is left as it is.
    if (ui_.etiRappel->text() == p_.messages(u"Base/34"))
        ui_.etiRappel->clear();
}

void EditionPrincipale::afficheCompteur()
{
    fenetre_.afficheCompteur();
}

void EditionPrincipale::montreEtatNormal()
{
    ui_.etiToday->show();
    ui_.etiNext->show();
    // The magnifier comes back only while the seven-day view is closed; its second image is always
    // hidden.
    ui_.imaLoupe_0->setVisible(!fenetre_.septJoursOuvert());
    ui_.imaLoupe_1->hide();
}

void EditionPrincipale::montreMnuModif(bool visible)
{
    fenetre_.montreMnuModif(visible);
}

void EditionPrincipale::regleCmdRefresh()
{
    fenetre_.regleCmdRefresh();
}

void EditionPrincipale::activeCmdRefresh(bool actif)
{
    // Each of these stores the state in the navigation before setting the button, so
    // `montreNavigation`, which reapplies the stored flags, keeps it.
    p_.navigation.cmdRefreshActif = actif;
    ui_.cmdRefresh->setEnabled(actif);
}

void EditionPrincipale::activeCmdPrev(bool actif)
{
    p_.navigation.cmdPrevActif = actif;
    ui_.cmdPrev->setEnabled(actif);
}

void EditionPrincipale::activeCmdNext(bool actif)
{
    p_.navigation.cmdNextActif = actif;
    ui_.cmdNext->setEnabled(actif);
}

void EditionPrincipale::focusCmdMask()
{
    ui_.cmdMask->setFocus();
}

QRect EditionPrincipale::geometriePrincipale() const
{
    return fenetre_.geometriePrincipale();
}

int EditionPrincipale::hautEtiRappel2() const
{
    // The label's top edge in screen coordinates, taken from its top-left corner.
    return ui_.etiRappel2->mapToGlobal(QPoint(0, 0)).y();
}
