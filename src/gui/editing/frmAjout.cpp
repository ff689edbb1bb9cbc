// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAjout.h"

#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/SuiviCadre.h"

#include "editing/Edition.h"
#include "editing/EtatEdition.h"
#include "editing/HoteEdition.h"
#include "frmIcone.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/RaccourcisTexte.h"
#include "gui/widgets/SaisieJourMois.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"
#include "ui_frmAjout.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

namespace {
// Runs the add dialog: reminders are checked and stored one after another, and two icon labels
// drop preset texts into the text box. ouvre resets and shows it, cmdAjout_Click checks and stores
// each entry and empties the boxes for the next, and reject hides it and refreshes the main window
// through HoteEdition. The icons are driven by eventFilter: hovering highlights one, a left click
// or double click inserts a text, and a right click opens a menu whose action shows frmIcone while
// this dialog stays disabled until it finishes.
constexpr int kLargeur = 4590;
constexpr int kHauteur = 3450;
} // namespace

frmAjout::frmAjout(Programme& programme, EtatEdition& etat, HoteEdition& hote, QWidget* parent)
    : QDialog(parent), p_(programme), etat_(etat), hote_(hote),
      ui_(std::make_unique<Ui::frmAjout>())
{
    ui_->setupUi(this);
    FenetreEdition::fixe(this, kLargeur, kHauteur);
    FenetreEdition::aideF1(this, hote_);
    FenetreEdition::nommeBoites(ui_->txt_0, ui_->txt_1, ui_->txt_2, p_.messages);
    saisie_ = new SaisieJourMois(
        SaisieJourMois::Editeur::Ajout,
        {ui_->txt_0, ui_->txt_1, ui_->txt_2, ui_->cmdAjout, ui_->etiJour, ui_->etiNbJrs}, p_, etat_,
        this);
    icones_[0] = ui_->imaIcone_0;
    icones_[1] = ui_->imaIcone_1;
    // Each icon is filtered by this dialog, so eventFilter receives its hover and mouse events.
    for (QLabel* icone : icones_) {
        icone->installEventFilter(this);
        ClicClavier::rendsClicable(icone);
    }
    // -1 highlights no icon: both are drawn plain.
    montreIcones(-1);
    mnuCont_ = new QMenu(this);
    mnuCont_->setObjectName(QStringLiteral("mnuCont"));
    mnuModif_ = mnuCont_->addAction(QString());
    mnuModif_->setObjectName(QStringLiteral("mnuModif"));
    connect(mnuModif_, &QAction::triggered, this, &frmAjout::mnuModif_Click);
    connect(ui_->cmdAjout, &QPushButton::clicked, this, &frmAjout::cmdAjout_Click);
    connect(ui_->cmdFin, &QPushButton::clicked, this, &frmAjout::reject);
    // Must come after the menu is built, since it sets mnuModif_'s text.
    appliqueTextes();
    saisie_->vide();
}

// frmIcone_ is a QPointer: once that window has been deleted it reads null and the delete does
// nothing.
frmAjout::~frmAjout()
{
    delete frmIcone_;
}

void frmAjout::appliqueTextes()
{
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Tooltip/2"));
    ajustePolice(*ui_->etiTitre, m(u"Base/16"), 10, 7);
    FenetreEdition::titresJourMois(ui_->etiJ, ui_->etiM, m, p_.locale);
    ui_->etiTxt->setText(m(u"Base/17") + QStringLiteral(" : "));
    ui_->cmdAjout->setText(m(u"Base/18"));
    ui_->cmdFin->setText(m(u"Base/19"));
    // Entries 21 and 22 come with their blanks from the table.
    ui_->etiJour->setToolTip(m(u"Tooltip/21"));
    ui_->etiNbJrs->setToolTip(m(u"Tooltip/22"));
    for (QLabel* icone : icones_) {
        // The tooltip goes through infobulle; the accessible name keeps the raw text.
        icone->setToolTip(infobulle(m(u"Tooltip/23")));
        icone->setAccessibleName(m(u"Tooltip/23"));
    }
    mnuModif_->setText(m(u"Tooltip/24"));
}

void frmAjout::peint(bool actif)
{
    const JeuCouleurs& c = p_.couleurs;
    // The inactive background is used while frmIcone is open; the labels keep the field colour
    // either way.
    peintCouleur(this, QPalette::Window, actif ? c.couleurFond : c.couleurFondInactif);
    for (QWidget* w : {static_cast<QWidget*>(ui_->etiJ), static_cast<QWidget*>(ui_->etiM),
                       static_cast<QWidget*>(ui_->etiTxt)})
        peintCouleur(w, QPalette::Window, c.couleurChamps);
}

void frmAjout::place()
{
    SuiviCadre::place(*this, [this](const QSize& taille) {
        return Edition::Place::ajout(screen()->geometry(), hote_.geometriePrincipale().width(),
                                     taille);
    });
}

// Texts are applied again at each opening, so they follow any change in p_.messages since the last
// one.
void frmAjout::ouvre()
{
    etat_.saisie.verifChiffresOk = true;
    saisie_->vide();
    appliqueTextes();
    peint(true);
    place();
    show();
    raise();
    activateWindow();
    ui_->txt_0->setFocus();
    // The main window is disabled only after this dialog is shown and has the focus.
    hote_.activeFenetrePrincipale(false);
}

void frmAjout::cmdAjout_Click()
{
    // 1 marks adding; the edit dialogs set 2.
    etat_.modeEdition = 1;
    hote_.activeEtiRappel2();
    QString jourTexte = ui_->txt_0->text();
    QString moisTexte = ui_->txt_1->text();
    QString texte = ui_->txt_2->toPlainText();
    if (!saisie_->controle().controleSaisieRappel(texte, jourTexte, moisTexte)) {
        ui_->txt_2->setFocus();
        return;
    }
    // Set before storing, so it holds the box text even when the write below fails.
    etat_.texteRepete = ui_->txt_2->toPlainText();
    // A file that could not be written keeps what was typed.
    if (!p_.rappels || !p_.rappels->ajouteRappel(jourTexte, moisTexte, texte)) {
        ui_->txt_2->setFocus();
        return;
    }
    hote_.marqueRappelsModifies();
    hote_.afficheCompteur();
    hote_.videEtiRappelSiSansRappel();
    // The boxes are emptied only after a successful store.
    saisie_->vide();
    // The notice is about the 29 February just added, not one typed earlier.
    const bool avis = etat_.saisie.avis29Fevrier && jourTexte == u"29" && moisTexte == u"02";
    // Cleared after every successful add: a flag set while, say, 28/02 was typed gives no notice
    // and is dropped.
    etat_.saisie.avis29Fevrier = false;
    if (avis)
        p_.plateforme.dialogues.message(p_.messages(u"Msg/3"), p_.messages(u"Base/25"),
                                        Dialogues::Icone::Information);
    // The focus goes back to the day box, ready for the next reminder.
    ui_->txt_0->setFocus();
}

// The dialog is hidden first, then the main window is re-enabled and refreshed. With no reminder
// left, etatSansRappel replaces the search for the next one.
void frmAjout::reject()
{
    saisie_->vide();
    QDialog::reject();
    hote_.activeFenetrePrincipale(true);
    hote_.montreEtatNormal();
    hote_.focusCmdMask();
    const bool avecRappels = p_.nbRappels() > 0;
    hote_.montreMnuModif(avecRappels);
    if (avecRappels) {
        hote_.regleDateReference(p_.plateforme.horloge.aujourdhui());
        hote_.afficheRappelsDuJour();
        hote_.chercheProchainRappel();
        // Once the frame is back on the next reminder.
        hote_.regleCmdRefresh();
        hote_.afficheCompteur();
    } else {
        hote_.etatSansRappel();
    }
}

// `survolee` is the index of the icon drawn highlighted; -1 draws both plain.
void frmAjout::montreIcones(int survolee)
{
    for (int i = 0; i < 2; ++i)
        icones_[i]->setPixmap(
            FenetreEdition::imageIcone(*this, p_.chemins.dossierAppli, i, i == survolee));
}

bool frmAjout::eventFilter(QObject* objet, QEvent* event)
{
    // Maps the watched object to icon 0 or 1; any other object goes to the base filter.
    const int i = objet == icones_[0] ? 0 : objet == icones_[1] ? 1 : -1;
    if (i < 0)
        return QDialog::eventFilter(objet, event);
    switch (event->type()) {
    case QEvent::Enter:
        montreIcones(i);
        break;
    case QEvent::Leave:
        montreIcones(-1);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* souris = static_cast<QMouseEvent*>(event);
        // A right click pops the menu at the pointer and consumes the event.
        if (souris->button() == Qt::RightButton) {
            mnuCont_->popup(souris->globalPosition().toPoint());
            return true;
        }
        // Buttons other than left and right fall through to the base filter.
        if (souris->button() != Qt::LeftButton)
            break;
        // A double click comes after its click: its text is the one that stays.
        const bool double_ = event->type() == QEvent::MouseButtonDblClick;
        // Text index 2*i plus one for a double click: icon 0 gives 0 or 1, icon 1 gives 2 or 3.
        RaccourcisTexte::remplaceTexte(
            ui_->txt_2, Edition::texteIcone(p_.options.textesIcones, 2 * i + (double_ ? 1 : 0)));
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objet, event);
}

void frmAjout::mnuModif_Click()
{
    // The pointer leaves the icon for the new window without a Leave event
    // here: the icon would stay highlighted.
    montreIcones(-1);
    setEnabled(false);
    peint(false);
    // The icon window opens at this dialog's top-left corner; its finished signal undoes the
    // disabling through iconeFermee.
    frmIcone_ = new frmIcone(p_, hote_, frameGeometry().topLeft());
    connect(frmIcone_, &QDialog::finished, this, &frmAjout::iconeFermee);
    frmIcone_->show();
    frmIcone_->activateWindow();
}

void frmAjout::iconeFermee()
{
    // Re-enables and repaints the dialog, resets the highlight and returns the focus to the text
    // box.
    setEnabled(true);
    peint(true);
    montreIcones(-1);
    activateWindow();
    ui_->txt_2->setFocus();
}
