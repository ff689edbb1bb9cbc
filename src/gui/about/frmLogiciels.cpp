// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmLogiciels.h"

#include "about/Apropos.h"
#include "gui/help/Aide.h"
#include "gui/widgets/Dialogue.h"
#include "gui/widgets/Images.h"
#include "gui/widgets/PaletteApparence.h"
#include "i18n/Messages.h"
#include "platform/Shell.h"
#include "shell/Programme.h"
#include "ui_frmLogiciels.h"

namespace {
// Window size handed to prepareDialogue. kCoteImage is the side of the logo asked from
// Images::image, which also gets the window's device pixel ratio.
constexpr int kLargeur = 5400;
constexpr int kHauteur = 2340;
constexpr int kCoteImage = 48;

// The tool's own section of the home page, not the page of the whole project.
QUrl pageOutil()
{
    // Copies the site address and replaces only its fragment, so the page stays the same and the
    // tool's anchor is what changes.
    QUrl page = Apropos::adresseSite;
    page.setFragment(QStringLiteral("nuvaldo-calcul"));
    return page;
}
} // namespace

frmLogiciels::frmLogiciels(Programme& programme, QWidget* parent)
    : QDialog(parent), p_(programme), ui_(std::make_unique<Ui::frmLogiciels>())
{
    ui_->setupUi(this);
    // prepareDialogue gets the size and a callback that opens this program's help.
    prepareDialogue(this, kLargeur, kHauteur, [this] { ouvreAide(p_); });
    // ApplicationModal blocks input to every other window of the application while this one is
    // open.
    setWindowModality(Qt::ApplicationModal);
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Nuvaldo/121"));
    ui_->etiDescription->setText(m(u"Nuvaldo/122"));
    ui_->cmdSite->setText(m(u"Nuvaldo/123"));
    ui_->cmdRetour->setText(m(u"Base/19"));
    ui_->imaLogiciel->setPixmap(Images::image(p_.chemins.dossierAppli, QStringLiteral("lune"),
                                              kCoteImage, devicePixelRatioF()));
    peintCouleur(this, QPalette::Window, p_.couleurs.couleurFond);
    // The address is built at each click through pageOutil() and handed to the platform shell.
    connect(ui_->cmdSite, &QPushButton::clicked, this,
            [this] { p_.plateforme.shell.ouvreAdresse(pageOutil()); });
    // Return only rejects; there is nothing to save.
    connect(ui_->cmdRetour, &QPushButton::clicked, this, &QDialog::reject);
}

frmLogiciels::~frmLogiciels() = default;
