// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmEfface.h"

#include "gui/widgets/Images.h"

#include "editing/Edition.h"
#include "editing/HoteEdition.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "i18n/Messages.h"
#include "shell/Programme.h"
#include "ui_frmEfface.h"

#include <QIcon>
#include <QScreen>

namespace {
// Confirms deleting the framed reminder. Made once; ouvre sets texts and colours, unticks the box,
// disables the main window, places the dialog beside the frame and shows it. Ticking the box grows
// the window to show etiInfo. accept saves the option to stop asking when ticked, re-enables the
// main window and deletes the reminder; reject deletes nothing and leaves the option unchanged.
constexpr int kLargeur = 3435;
constexpr int kHauteurCourte = 2205;
constexpr int kHauteurLongue = 2700;
} // namespace

frmEfface::frmEfface(Programme& programme, HoteEdition& hote, QWidget* parent)
    : QDialog(parent), p_(programme), hote_(hote), ui_(std::make_unique<Ui::frmEfface>())
{
    ui_->setupUi(this);
    // A tool window: no close box, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FenetreEdition::aideF1(this, hote_);
    ui_->picArrow->setPixmap(
        Images::image(p_.chemins.dossierAppli, QStringLiteral("fleche"), 28, devicePixelRatioF()));
    connect(ui_->chkConfirm, &QCheckBox::toggled, this, &frmEfface::chkConfirm_Click);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEfface::accept);
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &frmEfface::reject);
}

frmEfface::~frmEfface() = default;

void frmEfface::ouvre()
{
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Config/8"));
    ui_->etiTitre->setText(m(u"Config/9"));
    ui_->etiNoMore->setText(m(u"Config/10"));
    ui_->chkConfirm->setAccessibleName(ui_->etiNoMore->text());
    ui_->etiInfo->setText(m(u"Config/11"));
    ui_->cmdOK->setText(m(u"About/5"));
    ui_->cmdAnnule->setText(m(u"Alarme/11"));
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui_->chkConfirm),
                       static_cast<QWidget*>(ui_->picArrow)})
        peintCouleur(w, QPalette::Window, p_.couleurs.couleurFond);
    ui_->chkConfirm->setChecked(false);
    // setChecked(false) emits no toggled when the box is already unticked, so the short size is
    // set directly here.
    chkConfirm_Click(false);
    hote_.activeFenetrePrincipale(false);
    SuiviCadre::place(*this, [this](const QSize& taille) {
        return Edition::Place::efface(screen()->geometry(), hote_.geometriePrincipale().width(),
                                      hote_.hautEtiRappel2(), taille);
    });
    show();
    raise();
    activateWindow();
    ui_->cmdOK->setFocus();
}

void frmEfface::chkConfirm_Click(bool coche)
{
    // The width is fixed; the height is kHauteurLongue when ticked and kHauteurCourte otherwise,
    // both converted by twips.
    setFixedSize(twips(kLargeur, *this), twips(coche ? kHauteurLongue : kHauteurCourte, *this));
    ui_->etiInfo->setVisible(coche);
}

void frmEfface::accept()
{
    if (ui_->chkConfirm->isChecked()) {
        // The option is stored before the deletion, only when the box is ticked.
        appliqueOption(p_.prefs, p_.options, 1, Option::kConfirmation, true);
        ui_->etiInfo->hide();
    }
    hote_.activeFenetrePrincipale(true);
    // The main window is re-enabled before the reminder is deleted.
    hote_.effaceRappelAffiche();
    QDialog::accept();
}

void frmEfface::reject()
{
    QDialog::reject();
    // Unticking after hiding fires toggled when the box was ticked, which shrinks the window for
    // the next opening.
    ui_->chkConfirm->setChecked(false);
    hote_.activeFenetrePrincipale(true);
    hote_.focusCmdMask();
}
