// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmIcone.h"

#include "editing/Edition.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/Twips.h"
#include "i18n/Messages.h"
#include "shell/Programme.h"
#include "ui_frmIcone.h"

namespace {
// The fixed size for FenetreEdition::fixe; kSousAjout goes through twips() to give the drop below
// the add dialog's corner.
constexpr int kLargeur = 6600;
constexpr int kHauteur = 3105;
constexpr int kSousAjout = 570;
} // namespace

// Freed when closed. `hote` is only used for F1 and is not kept.
frmIcone::frmIcone(Programme& programme, HoteEdition& hote, QPoint coinAjout, QWidget* parent)
    : QDialog(parent), p_(programme), ui_(std::make_unique<Ui::frmIcone>())
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    FenetreEdition::fixe(this, kLargeur, kHauteur);
    FenetreEdition::aideF1(this, hote);
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Config/12"));
    ui_->cmdOK->setText(m(u"Alarme/10"));
    ui_->cmdAnnule->setText(m(u"Alarme/11"));
    ui_->imaIcone_0->setPixmap(
        FenetreEdition::imageIcone(*this, p_.chemins.dossierAppli, 0, false));
    ui_->imaIcone_1->setPixmap(
        FenetreEdition::imageIcone(*this, p_.chemins.dossierAppli, 1, false));
    const QString clic = m(u"Base/22") + QStringLiteral(" : ");
    const QString double_ = m(u"Base/23") + QStringLiteral(" : ");
    const QString bulle = infobulle(m(u"Tooltip/25"));
    QLineEdit* boites[] = {ui_->txtBox_0, ui_->txtBox_1, ui_->txtBox_2, ui_->txtBox_3};
    QLabel* avant[] = {ui_->Label1_0, ui_->Label1_1, ui_->Label1_2, ui_->Label1_3};
    QLabel* apres[] = {ui_->Label1_4, ui_->Label1_5, ui_->Label1_6, ui_->Label1_7};
    for (int i = 0; i < 4; ++i) {
        // Even rows get the click label and odd rows the double-click label, each ending in " : ".
        avant[i]->setText(i % 2 == 0 ? clic : double_);
        apres[i]->setToolTip(bulle);
        // "Clic (Ctrl + 1)": which gesture and which keys give the text.
        boites[i]->setAccessibleName(avant[i]->text().chopped(3) + QStringLiteral(" (") +
                                     apres[i]->text() + u')');
        // value(i) rather than [i]: a shorter list leaves the box empty.
        boites[i]->setText(p_.options.textesIcones.value(i));
        FenetreEdition::selectionneAuFocus(boites[i]);
    }
    peintCouleur(this, QPalette::Window, p_.couleurs.couleurFond);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &QDialog::reject);
    move(coinAjout.x(), coinAjout.y() + twips(kSousAjout, *this));
    ui_->txtBox_0->setFocus();
}

frmIcone::~frmIcone() = default;

// The four boxes are written in order 0 to 3 before closing; Cancel writes nothing.
void frmIcone::accept()
{
    Edition::ecritTextesIcones(p_.prefs, p_.options,
                               {ui_->txtBox_0->text(), ui_->txtBox_1->text(), ui_->txtBox_2->text(),
                                ui_->txtBox_3->text()});
    QDialog::accept();
}
