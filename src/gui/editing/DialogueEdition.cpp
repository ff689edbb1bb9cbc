// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogueEdition.h"

#include "editing/EtatEdition.h"
#include "editing/HoteEdition.h"
#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "i18n/Messages.h"
#include "shell/Programme.h"
#include "ui_frmEdit.h"

#include <QPointer>

namespace {
// Builds the form that both edit dialogs share, and replaces a stored reminder with what its boxes
// hold. The constructor fixes the size, sets F1 help, texts, tooltips and colours, then hands the
// three boxes, the OK button and the two labels to a SaisieJourMois, which checks entries. Derived
// dialogs fill the boxes and call remplaceRappel from their own cmdOK_Click. done() schedules
// deletion, so each dialog lives only until it closes.
constexpr int kHauteur = 1365;
} // namespace

DialogueEdition::DialogueEdition(SaisieJourMois::Editeur editeur, int largeur, Programme& programme,
                                 EtatEdition& etat, HoteEdition& hote, QWidget* parent)
    : QDialog(parent), p_(programme), etat_(etat), hote_(hote), ui_(std::make_unique<Ui::frmEdit>())
{
    ui_->setupUi(this);
    FenetreEdition::fixe(this, largeur, kHauteur);
    FenetreEdition::aideF1(this, hote_);
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Tooltip/3"));
    FenetreEdition::titresJourMois(ui_->etiJ, ui_->etiM, m, p_.locale);
    FenetreEdition::nommeBoites(ui_->txt_0, ui_->txt_1, ui_->txt_2, m);
    ui_->cmdOK->setText(m(u"About/5"));
    ui_->cmdAnnule->setText(m(u"Alarme/11"));
    ajustePolicesBoutons(*this);
    // Entries 21 and 22 come with their blanks from the table.
    for (QWidget* w : {static_cast<QWidget*>(ui_->picJour), static_cast<QWidget*>(ui_->etiJour)})
        w->setToolTip(m(u"Tooltip/21"));
    for (QWidget* w : {static_cast<QWidget*>(ui_->picNbJrs), static_cast<QWidget*>(ui_->etiNbJrs)})
        w->setToolTip(m(u"Tooltip/22"));
    const JeuCouleurs& c = p_.couleurs;
    peintCouleur(this, QPalette::Window, c.couleurFond);
    for (QWidget* w : {static_cast<QWidget*>(ui_->etiJ), static_cast<QWidget*>(ui_->etiM),
                       static_cast<QWidget*>(ui_->etiJour), static_cast<QWidget*>(ui_->etiNbJrs),
                       static_cast<QWidget*>(ui_->picJour), static_cast<QWidget*>(ui_->picNbJrs)})
        peintCouleur(w, QPalette::Window, c.couleurChamps);
    for (QWidget* w : {static_cast<QWidget*>(ui_->txt_0), static_cast<QWidget*>(ui_->txt_1),
                       static_cast<QWidget*>(ui_->txt_2)})
        FenetreEdition::selectionneAuFocus(w);
    // The entry helper gets the widgets in the order txt_0, txt_1, txt_2, cmdOK, etiJour,
    // etiNbJrs; vide then starts the dialog with empty boxes.
    saisie_ = new SaisieJourMois(
        editeur, {ui_->txt_0, ui_->txt_1, ui_->txt_2, ui_->cmdOK, ui_->etiJour, ui_->etiNbJrs}, p_,
        etat_, this);
    saisie_->vide();
    // The lambda calls cmdOK_Click virtually, so the override of the derived dialog runs.
    connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &QDialog::reject);
}

DialogueEdition::~DialogueEdition() = default;

void DialogueEdition::done(int resultat)
{
    // If a slot connected to finished deletes the dialog inside QDialog::done, the guard turns
    // null and deleteLater is skipped instead of touching a freed object.
    QPointer<DialogueEdition> garde(this);
    QDialog::done(resultat);
    if (garde)
        garde->deleteLater();
}

// The boxes are read and checked first; a refused entry stops here. The host is marked as modified
// before the comparison, so it is marked even when nothing is rewritten.
std::optional<DialogueEdition::Saisie> DialogueEdition::remplaceRappel(int position)
{
    Saisie s{ui_->txt_0->text(), ui_->txt_1->text(), ui_->txt_2->toPlainText()};
    if (!saisie_->controle().controleSaisieRappel(s.texte, s.jour, s.mois)) {
        ui_->txt_2->setFocus();
        return std::nullopt;
    }
    if (!p_.rappels)
        return std::nullopt;
    hote_.marqueRappelsModifies();
    MagasinRappels& rappels = *p_.rappels;
    // Unchanged: the file stays as it is, byte for byte.
    const bool inchange = position >= 0 && position < rappels.lisABC.size() &&
                          rappels.lisABC.at(position) ==
                              MagasinRappels::cleTri(s.mois, s.jour, s.texte, p_.regional.sepDate);
    if (inchange) {
        rappels.dernierTexteSaisi = s.texte;
        rappels.indexDernierTexte = position;
        return s;
    }
    // A failed replacement returns nothing, so the caller keeps the dialog open.
    if (!rappels.remplaceRappel(position, s.jour, s.mois, s.texte))
        return std::nullopt;
    return s;
}
