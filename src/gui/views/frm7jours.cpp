// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frm7jours.h"

#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SuiviCadre.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "prefs/Preferences.h"
#include "shell/Programme.h"
#include "ui_frm7jours.h"
#include "views/EtatVues.h"
#include "views/HoteVues.h"
#include "views/SeptJours.h"

#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>

namespace {
constexpr int kLargeur = 6135;
constexpr int kHauteur = 6525;
} // namespace

frm7jours::frm7jours(Programme& programme, EtatVues& etat, HoteVues& hote, QWidget* parent)
    : QDialog(parent), p_(programme), etat_(etat), hote_(hote),
      ui_(std::make_unique<Ui::frm7jours>())
{
    ui_->setupUi(this);
    // Fixed size, in twips.
    FenetreEdition::fixe(this, kLargeur, kHauteur);
    // etiClose gets both a mouse click, through eventFilter, and keyboard activation.
    ui_->etiClose->installEventFilter(this);
    ClicClavier::rendsClicable(ui_->etiClose);
    connect(ui_->chkStartOK, &QCheckBox::clicked, this, &frm7jours::chkStartOK_Click);
    // reject is overridden to hide rather than end, so this button and Escape both go through
    // ferme.
    connect(ui_->cmdBidon, &QPushButton::clicked, this, &frm7jours::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { hote_.ouvreAide(); });
}

frm7jours::~frm7jours() = default;

void frm7jours::place()
{
    // By its frame, also once the window manager has put one round it.
    SuiviCadre::place(*this, [this](const QSize& exterieur) {
        const QScreen* ecran = screen();
        const QRect zone = ecran ? ecran->geometry() : QRect();
        const QRect principale = hote_.geometriePrincipale();
        return QPoint(zone.x() + std::max(0, zone.width() - principale.width() - exterieur.width()),
                      principale.y());
    });
}

void frm7jours::ouvre()
{
    // Marked as loaded before getNext7, so that ferme, in the empty case, reports the close to the
    // host.
    etat_.septJoursCharge = true;
    const Messages& m = p_.messages;
    const JeuCouleurs& c = p_.couleurs;
    setWindowTitle(m(u"Base/14"));
    ui_->lisNext->setAccessibleName(m(u"Base/14"));
    ui_->chkStartOK->setText(m(u"Base/15"));
    const QString fermer = m(u"Base/33");
    ui_->etiClose->setToolTip(infobulle(fermer));
    ui_->etiClose->setAccessibleName(fermer);
    // Named at each opening: the window outlives a change of language.
    ui_->cmdBidon->setAccessibleName(fermer);
    peintCouleur(this, QPalette::Window, c.couleurFond);
    // Drawn on the window's own colour.
    ui_->chkStartOK->setAutoFillBackground(false);
    peintCouleur(ui_->etiClose, QPalette::Window, c.couleurInfo);
    ui_->chkStartOK->setChecked(p_.options.afficher7Jours);
    getNext7();
    // An empty list already closed the window inside getNext7, so it is neither placed nor shown.
    if (!etat_.septJoursNonVide)
        return;
    place();
    show();
}

void frm7jours::getNext7()
{
    // Assumed non-empty up front; cleared below only when the list turns out empty.
    etat_.septJoursNonVide = true;
    ContexteSeptJours c;
    c.aujourdhui = p_.dateDuJour;
    c.indexProchainAuDemarrage = p_.navigation.indexProchainAuDemarrage;
    c.changementHeure = p_.fetesAnneeCourante.changementHeure;
    c.changementVersEte = p_.fetesAnneeCourante.changementVersEte;
    c.feteDesMeres = p_.fetesAnneeCourante.feteDesMeres;
    c.estFrancais = p_.langue.estFrancais;
    c.ages = p_.reglages.ages();
    // The reminder file is read only when it exists and holds at least one reminder; otherwise an
    // empty list is passed.
    const QList<Rappel> rappels =
        p_.rappels && p_.nbRappels() > 0 ? p_.rappels->litRappels() : QList<Rappel>();
    const ListeSeptJours liste = ::getNext7(rappels, c, p_.locale, p_.messages);
    ui_->lisNext->clear();
    ui_->lisNext->addItems(liste.lignes);
    // No row is selected after filling.
    ui_->lisNext->setCurrentRow(-1);
    if (liste.nbEntrees > 0) {
        hote_.septJoursChange(true);
        return;
    }
    etat_.septJoursNonVide = false;
    ferme();
    // The "nothing in 8 days" message is held back while the program is loading.
    if (!p_.chargementEnCours)
        p_.plateforme.dialogues.message(p_.messages(u"Msg/2"), QStringLiteral("Information"),
                                        Dialogues::Icone::Information);
}

void frm7jours::chkStartOK_Click(bool coche)
{
    // The tick is stored as 1 or 0 for the 7-day option.
    appliqueOption(p_.prefs, p_.options, coche ? 1 : 0, Option::k7Jours, true);
    if (!coche)
        p_.plateforme.dialogues.message(p_.messages(u"Msg/1") + QStringLiteral(". "),
                                        p_.messages(u"Base/25"), Dialogues::Icone::Information);
}

void frm7jours::reject()
{
    ferme();
}

void frm7jours::ferme()
{
    // The host is told only when the window was loaded, so a second ferme does not report the
    // close twice.
    const bool etaitCharge = etat_.septJoursCharge;
    etat_.septJoursCharge = false;
    hide();
    // The result is set by hand because QDialog::reject is not called; the window is only hidden,
    // not ended.
    setResult(QDialog::Rejected);
    if (etaitCharge)
        hote_.septJoursChange(false);
}

bool frm7jours::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == ui_->etiClose && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ferme();
        // The release is consumed once the window has closed.
        return true;
    }
    return QDialog::eventFilter(objet, event);
}
