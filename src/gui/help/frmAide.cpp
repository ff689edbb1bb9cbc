// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAide.h"

#include "Aide.h"
#include "core/FichierTexte.h"
#include "platform/Shell.h"
#include "shell/Programme.h"
#include "ui_frmAide.h"

#include <QFileInfo>

// Deleted on close. Application-modal so that it also takes input above another modal dialog. The
// flags give a title bar with only maximize and close buttons.
frmAide::frmAide(Programme& programme, QWidget* parent)
    : QDialog(parent), p_(programme), ui_(std::make_unique<Ui::frmAide>())
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui_->cmdRetour->setText(p_.messages(u"Base/19"));
    connect(ui_->cmdRetour, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->txtAide, &QTextBrowser::anchorClicked, this, &frmAide::suitLien);
    // The arrows and Page Down read on at once.
    ui_->txtAide->setFocus();
}

frmAide::~frmAide() = default;

void frmAide::affichePage(const QUrl& page)
{
    ui_->txtAide->setSource(page);
    // Read after setSource, so it is the title of the page just loaded; a page without one is
    // titled by its file name.
    QString titre = ui_->txtAide->documentTitle();
    if (titre.isEmpty())
        titre = page.fileName();
    setWindowTitle(titre);
    ui_->txtAide->setAccessibleName(titre);
}

void frmAide::suitLien(const QUrl& lien)
{
    const QUrl actuelle = ui_->txtAide->source();
    // Resolved against the current page, so relative links and bare "#anchor" links work.
    const QUrl cible = actuelle.resolved(lien);
    if (!cible.isLocalFile()) {
        // Other sites, e-mail: the desktop's programs.
        p_.plateforme.shell.ouvreAdresse(cible);
        return;
    }
    // The same file, whatever the fragment, is only scrolled and not reloaded.
    if (cible.adjusted(QUrl::RemoveFragment) == actuelle.adjusted(QUrl::RemoveFragment)) {
        ui_->txtAide->scrollToAnchor(cible.fragment());
        return;
    }
    // Looked up without regard to case; a missing page leaves the current one shown.
    const QString chemin = FichierTexte::trouveSansCasse(cible.toLocalFile());
    if (!FichierTexte::existeSansCasse(chemin)) {
        signaleAideAbsente(p_, cible.fileName());
        return;
    }
    QUrl page = QUrl::fromLocalFile(chemin);
    // fromLocalFile drops the fragment, so it is set again to land on the anchor.
    page.setFragment(cible.fragment());
    affichePage(page);
}
