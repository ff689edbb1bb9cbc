// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmGestion.h"

#include "editing/Edition.h"
#include "editing/EtatEdition.h"
#include "editing/HoteEdition.h"
#include "frmEdit.h"
#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"
#include "ui_frmGestion.h"

#include <QKeyEvent>
#include <QScreen>

namespace {
// The dialog's fixed size for FenetreEdition::fixe, in the units that twips() converts;
// kEcartPrincipale becomes the gap that Edition::Place::gestion leaves from the main window.
constexpr int kLargeur = 6855;
constexpr int kHauteur = 4095;
constexpr int kEcartPrincipale = 500;
} // namespace

// Built once. The list's selection drives the Edit and Delete buttons, and a double click goes
// through the same guarded path as cmdEdit.
frmGestion::frmGestion(Programme& programme, EtatEdition& etat, HoteEdition& hote, QWidget* parent)
    : QDialog(parent), p_(programme), etat_(etat), hote_(hote),
      ui_(std::make_unique<Ui::frmGestion>())
{
    ui_->setupUi(this);
    FenetreEdition::fixe(this, kLargeur, kHauteur);
    FenetreEdition::aideF1(this, hote_);
    appliqueTextes();
    ui_->lisRappel->setAccessibleName(p_.messages(u"Base/2"));
    // The filter sees Return, Enter and Delete before the list does, so they act on the selected
    // entry instead of being handled by the list.
    ui_->lisRappel->installEventFilter(this);
    connect(ui_->lisRappel, &QListWidget::itemSelectionChanged, this, &frmGestion::lisRappel_Click);
    // A double click selects its item first, so cmdEdit_Click finds a current row; the item
    // pointer the signal carries is not needed.
    connect(ui_->lisRappel, &QListWidget::itemDoubleClicked, this, &frmGestion::cmdEdit_Click);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmGestion::cmdEdit_Click);
    connect(ui_->cmdEfface, &QPushButton::clicked, this, &frmGestion::cmdEfface_Click);
    connect(ui_->cmdEffaceAll, &QPushButton::clicked, this, &frmGestion::cmdEffaceAll_Click);
    connect(ui_->cmdExport, &QPushButton::clicked, this, &frmGestion::exportDemande);
    connect(ui_->cmdExportIcs, &QPushButton::clicked, this, &frmGestion::exportICalendarDemande);
    connect(ui_->cmdImport, &QPushButton::clicked, this, &frmGestion::importDemande);
    // cmdFin goes through the overridden reject(), which restores the main window before hiding.
    connect(ui_->cmdFin, &QPushButton::clicked, this, &frmGestion::reject);
    // The list is still empty here, so this turns cmdEfface and cmdEdit off.
    lisRappel_Click();
}

frmGestion::~frmGestion()
{
    // frmEdit_ is a QPointer: it is null once the editor has been destroyed, and deleting null
    // does nothing.
    delete frmEdit_;
}

void frmGestion::appliqueTextes()
{
    const Messages& m = p_.messages;
    // The '&' that marks a keyboard accelerator in the message is stripped, since a title bar
    // shows it literally.
    setWindowTitle(m(u"Base/9").remove(u'&'));
    ui_->cmdEdit->setText(m(u"Gestion/5"));
    ui_->cmdEfface->setText(m(u"Gestion/1"));
    ui_->cmdEffaceAll->setText(m(u"Gestion/2"));
    ui_->cmdExport->setText(m(u"Gestion/3"));
    ui_->cmdExportIcs->setText(m(u"Nuvaldo/222"));
    ui_->cmdImport->setText(m(u"Gestion/4"));
    ui_->cmdFin->setText(m(u"Base/19"));
    ui_->etiTxt->setText(m(u"Gestion/6"));
    // Run after every label is set, so the fit sees the final texts.
    ajustePolicesBoutons(*this);
}

// Called at each showing, so a language change since the last one shows up here. The main window
// turns busy before the dialog appears, and the list is reloaded from the file after it is
// visible. An out-of-range index, including -1, leaves nothing selected.
void frmGestion::ouvre(int indexPremierAVenir)
{
    hote_.activeFenetrePrincipale(false);
    appliqueTextes();
    activeGestion(true);
    SuiviCadre::place(*this, [this](const QSize& taille) {
        // The position comes from the screen's geometry, the main window's height, the gap in
        // pixels and the dialog's own size.
        return Edition::Place::gestion(screen()->geometry(), hote_.geometriePrincipale().height(),
                                       twips(kEcartPrincipale, *this), taille);
    });
    show();
    raise();
    activateWindow();
    ui_->cmdFin->setFocus();
    // With no store the list stays empty.
    if (p_.rappels)
        p_.rappels->chargeListesRappels();
    remplitListe();
    selectionne(indexPremierAVenir);
    ui_->lisRappel->setFocus();
}

// Each control is switched as well as the dialog itself, and both backgrounds switch to the
// inactive colour while disabled. lisRappel_Click reads isEnabled(), so it must come after
// setEnabled(true).
void frmGestion::activeGestion(bool actif)
{
    setEnabled(actif);
    for (QWidget* w :
         {static_cast<QWidget*>(ui_->cmdEdit), static_cast<QWidget*>(ui_->cmdEfface),
          static_cast<QWidget*>(ui_->cmdEffaceAll), static_cast<QWidget*>(ui_->cmdExport),
          static_cast<QWidget*>(ui_->cmdExportIcs), static_cast<QWidget*>(ui_->cmdImport),
          static_cast<QWidget*>(ui_->cmdFin), static_cast<QWidget*>(ui_->lisRappel)})
        w->setEnabled(actif);
    const JeuCouleurs& c = p_.couleurs;
    peintCouleur(this, QPalette::Window, actif ? c.couleurFond : c.couleurFondInactif);
    peintCouleur(ui_->lisRappel, QPalette::Base, actif ? c.couleurInfo : c.couleurFondInactif);
    if (actif) {
        etat_.saisie.editionEnCours = false;
        // Nothing to edit or delete until an entry is selected.
        lisRappel_Click();
    }
}

void frmGestion::remplitListe()
{
    // Row i of the list is entry i of the store; supprimeRappel(ligne) and ligneRappel(position)
    // rely on that match.
    ui_->lisRappel->clear();
    if (p_.rappels)
        ui_->lisRappel->addItems(p_.rappels->lisRappel());
}

// Any row outside 0 to count()-1 clears both the current row and the selection; e.g.
// selectionne(-1) after deleting row 0 leaves nothing selected. The buttons are refreshed in both
// cases.
void frmGestion::selectionne(int ligne)
{
    QListWidget* l = ui_->lisRappel;
    if (ligne < 0 || ligne >= l->count()) {
        l->setCurrentRow(-1);
        l->clearSelection();
    } else {
        l->setCurrentRow(ligne);
        l->scrollToItem(l->currentItem());
    }
    lisRappel_Click();
}

void frmGestion::lisRappel_Click()
{
    // Both a selection and an enabled dialog are needed, so the buttons stay off while frmEdit
    // holds the dialog disabled, even if the selection changes.
    const bool choisi = !ui_->lisRappel->selectedItems().isEmpty();
    const bool actif = isEnabled();
    ui_->cmdEfface->setEnabled(choisi && actif);
    ui_->cmdEdit->setEnabled(choisi && actif);
}

// Return, Enter and Delete are consumed even when they do nothing, so the list never handles them
// itself. Delete on an empty list is swallowed. Every other key or object goes to QDialog's
// filter.
bool frmGestion::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == ui_->lisRappel && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            event->accept();
            cmdEdit_Click();
            return true;
        }
        if (touche == Qt::Key_Delete) {
            event->accept();
            if (ui_->lisRappel->count() > 0)
                cmdEfface_Click();
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}

void frmGestion::cmdEdit_Click()
{
    const int ligne = ui_->lisRappel->currentRow();
    // A second edit cannot start while an editor is still alive.
    if (ligne < 0 || ui_->lisRappel->selectedItems().isEmpty() || frmEdit_)
        return;
    // Disabled before the editor exists, so the list cannot change under it.
    activeGestion(false);
    // The editor gets the row's text, its 0-based row and the dialog's top edge.
    frmEdit_ = new frmEdit(p_, etat_, hote_, ui_->lisRappel->item(ligne)->text(), ligne,
                           frameGeometry().top());
    connect(frmEdit_, &frmEdit::rappelRemplace, this, &frmGestion::finEdition);
    // A cancelled edit comes back as position -1.
    connect(frmEdit_, &frmEdit::editionAnnulee, this, [this] { finEdition(-1); });
    frmEdit_->show();
    frmEdit_->activateWindow();
}

void frmGestion::finEdition(int position)
{
    // Always re-enabled, whether the edit was saved or cancelled.
    activeGestion(true);
    activateWindow();
    QListWidget* l = ui_->lisRappel;
    const int ancienne = etat_.indexEdite - 1;
    // A cancel (-1), a missing store or a row out of range leaves the list as it was.
    if (position >= 0 && p_.rappels && ancienne >= 0 && ancienne < l->count() &&
        position < p_.rappels->lisABC.size()) {
        // The store keeps its list in the file's order: only the edited
        // entry moves.
        delete l->takeItem(ancienne);
        l->insertItem(position, p_.rappels->ligneRappel(position));
        selectionne(position);
    }
    ui_->lisRappel->setFocus();
}

void frmGestion::cmdEfface_Click()
{
    QListWidget* l = ui_->lisRappel;
    const int ligne = l->currentRow();
    // With nothing selected or no store, Delete does nothing.
    if (ligne < 0 || l->selectedItems().isEmpty() || !p_.rappels)
        return;
    const Messages& m = p_.messages;
    if (p_.options.confirmerSuppressions) {
        const QString texte = l->item(ligne)->text();
        const QString question = Edition::questionEffaceRappel(
            m, p_.locale, Edition::lisEntreeListe(texte, p_.regional.jourAvantMois), texte);
        if (!p_.plateforme.dialogues.question(question, m(u"Config/8"), Dialogues::Icone::Aucune,
                                              true))
            return;
    }
    // If the store refuses, the list is left alone and the file is not marked modified.
    if (!p_.rappels->supprimeRappel(ligne))
        return;
    hote_.marqueRappelsModifies();
    // The last entry deleted: the dialog hides and the main window goes to its no-reminder state
    // instead of showing a counter.
    if (p_.nbRappels() == 0) {
        plusAucunRappel();
        return;
    }
    hote_.afficheCompteur();
    // The same row leaves the list as left the store, keeping both in step.
    delete l->takeItem(ligne);
    ui_->cmdEfface->setEnabled(false);
    ui_->cmdEdit->setEnabled(false);
    // The row above is selected: deleting row 4 selects row 3, while deleting row 0 gives -1 and
    // leaves nothing selected.
    selectionne(ligne - 1);
    l->setFocus();
}

void frmGestion::cmdEffaceAll_Click()
{
    const Messages& m = p_.messages;
    // Asked every time, whatever confirmerSuppressions says.
    if (!p_.plateforme.dialogues.question(Edition::questionEffaceTout(m),
                                          Edition::titreAttention(m), Dialogues::Icone::Aucune,
                                          false))
        return;
    // With no store or a failed wipe the dialog stays open unchanged.
    if (!p_.rappels || !p_.rappels->effaceTousLesRappels())
        return;
    plusAucunRappel();
}

void frmGestion::plusAucunRappel()
{
    // hide() does not pass through reject(), so the main window is restored here through
    // etatSansRappel instead of reject's steps.
    ui_->lisRappel->clear();
    // Out of its busy state first, so that the icons it hid come back.
    hote_.activeFenetrePrincipale(true);
    hote_.etatSansRappel();
    hide();
}

void frmGestion::reject()
{
    // Not while frmEdit or the import dialog holds the window disabled.
    if (!isEnabled())
        return;
    ui_->lisRappel->clearSelection();
    // The main window comes back first; the counter, the reference date and the day's reminders
    // follow, the reminder steps only when any are stored.
    hote_.activeFenetrePrincipale(true);
    hote_.montreEtatNormal();
    hote_.focusCmdMask();
    hote_.activeCmdRefresh(false);
    const bool avecRappels = p_.nbRappels() > 0;
    if (avecRappels)
        hote_.afficheCompteur();
    hote_.regleDateReference(p_.plateforme.horloge.aujourdhui());
    if (avecRappels) {
        hote_.afficheRappelsDuJour();
        hote_.chercheProchainRappel();
    }
    // The dialog was shown with show(), so this only hides it.
    QDialog::reject();
}
