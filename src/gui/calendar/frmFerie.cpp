// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmFerie.h"

#include "calendar/FetesMobiles.h"
#include "core/HoteDialogue.h"
#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SaisieJourMois.h"
#include "gui/widgets/Twips.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"
#include "ui_frmFerie.h"

#include <QScreen>

namespace {

// kHauteur is the plain height; kHauteurSaisie applies while the entry row is shown
// (montreSaisie).
constexpr int kLargeur = 4890;
constexpr int kHauteur = 6765;
constexpr int kHauteurSaisie = 7740;

} // namespace

frmFerie::frmFerie(Programme& programme, HoteDialogue& hote, QWidget* parent)
    : QDialog(parent), p_(programme), hote_(hote), ui_(std::make_unique<Ui::frmFerie>()),
      joursFixes_(programme.prefs, programme.locale)
{
    ui_->setupUi(this);
    FenetreEdition::dialogueModal(this, kLargeur, kHauteur, hote_);
    // SaisieJourMois drives the day, month and name boxes with the validate button, and is
    // parented to the dialog.
    saisie_ = new SaisieJourMois(SaisieJourMois::Editeur::Ferie,
                                 {ui_->txt_0, ui_->txt_1, ui_->txt_2, ui_->cmdValider}, p_,
                                 p_.edition, this);
    for (QWidget* boite : {static_cast<QWidget*>(ui_->txt_0), static_cast<QWidget*>(ui_->txt_1),
                           static_cast<QWidget*>(ui_->txt_2)})
        FenetreEdition::selectionneAuFocus(boite);
    // Each arrow moves one year through changeAnnee, which ignores years outside the calendar.
    connect(ui_->cmdPrev, &QPushButton::clicked, this, [this] { changeAnnee(-1); });
    connect(ui_->cmdNext, &QPushButton::clicked, this, [this] { changeAnnee(1); });
    connect(ui_->cmdAjout, &QPushButton::clicked, this, &frmFerie::cmdAjout_Click);
    connect(ui_->cmdValider, &QPushButton::clicked, this, &frmFerie::cmdValider_Click);
    connect(ui_->cmdEfface, &QPushButton::clicked, this, &frmFerie::cmdEfface_Click);
    connect(ui_->cmdAutres, &QPushButton::clicked, this, &frmFerie::cmdAutres_Click);
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &frmFerie::reject);
    // Delete is enabled only while a fixed day is selected.
    connect(ui_->lisFixes, &QListWidget::itemSelectionChanged, this,
            [this] { ui_->cmdEfface->setEnabled(!ui_->lisFixes->selectedItems().isEmpty()); });
    // Texts and colours are set first. Then the year is taken from today, the records are read and
    // both lists shown for that year. The entry row starts hidden.
    appliqueTextes();
    peint();
    anneeFerie_ = p_.plateforme.horloge.aujourdhui().year();
    joursFixes_.lit();
    afficheLesJoursVariables();
    afficheLesJoursfixes();
    montreSaisie(false);
}

frmFerie::~frmFerie() = default;

void frmFerie::appliqueTextes()
{
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Msg/28"));
    ui_->etiTitre->setText(m(u"Msg/28"));
    ui_->cmdPrev->setToolTip(infobulle(m(u"Fete/16")));
    ui_->cmdNext->setToolTip(infobulle(m(u"Fete/17")));
    ui_->etiVariable->setText(m(u"Fete/14"));
    ui_->etiFixe->setText(m(u"Fete/15"));
    ui_->cmdAjout->setText(m(u"Base/18"));
    ui_->cmdEfface->setText(m(u"Gestion/1"));
    ui_->cmdAutres->setText(m(u"Fete/21"));
    ui_->cmdAnnule->setText(m(u"Base/19"));
    ui_->etiJ->setText(infobulle(m(u"Base/31")));
    ui_->etiM->setText(infobulle(m(u"Base/32")));
    ui_->etiLib->setText(infobulle(m(u"Fete/7")));
    ui_->cmdValider->setText(m(u"Alarme/10"));
    // Runs after every button text has been set.
    ajustePolicesBoutons(*this);
    // What a screen reader says for the controls that show no text of their own.
    ui_->lisVariables->setAccessibleName(m(u"Fete/14"));
    ui_->lisFixes->setAccessibleName(m(u"Fete/15"));
    ui_->txt_0->setAccessibleName(m(u"Base/31"));
    ui_->txt_1->setAccessibleName(m(u"Base/32"));
    ui_->txt_2->setAccessibleName(m(u"Fete/7"));
    ui_->cmdPrev->setAccessibleName(m(u"Fete/16"));
    ui_->cmdNext->setAccessibleName(m(u"Fete/17"));
}

void frmFerie::peint()
{
    const JeuCouleurs& c = p_.couleurs;
    peintCouleur(this, QPalette::Window, c.couleurFond);
    peintCouleur(ui_->fraFixes, QPalette::Window, c.couleurFond);
    // The three headings above the entry boxes take the field colour.
    for (QWidget* w : {ui_->etiJ, ui_->etiM, ui_->etiLib})
        peintCouleur(w, QPalette::Window, c.couleurChamps);
}

void frmFerie::place()
{
    // The left edge is on the main window's left, the bottom at the main window's height. x is
    // kept within the available area: with the area 0 to 1919 and a width of 400, x stays in
    // 0..1519. A window 2000 wide gets x = 0. y is never above the top of the area.
    const QRect principale = hote_.geometriePrincipale();
    QPoint coin(principale.left(), principale.height() - frameGeometry().height());
    if (const QScreen* ecran = screen()) {
        const QRect zone = ecran->availableGeometry();
        coin.setX(std::clamp(coin.x(), zone.left(),
                             std::max(zone.left(), zone.right() - frameGeometry().width())));
        coin.setY(std::max(coin.y(), zone.top()));
    }
    move(coin);
}

void frmFerie::ouvre()
{
    // The main window is disabled first; done() re-enables it.
    hote_.activeFenetrePrincipale(false);
    show();
    // Placed after show() so frameGeometry is that of the shown window.
    place();
    raise();
    activateWindow();
}

void frmFerie::afficheLesJoursVariables()
{
    ui_->etiAn->setText(JoursFeries::titreAnnee(anneeFerie_, p_.messages));
    const JoursFeries::JoursVariables j =
        JoursFeries::afficheLesJoursVariables(anneeFerie_, p_.langue, p_.messages, p_.locale);
    ui_->lisVariables->clear();
    ui_->lisVariables->addItems(j.lignes);
    // A positive j.hauteur fixes the height to the larger of its conversion and what the rows
    // need. For example, 12 rows of 18 px with a 1 px frame need 12 * 18 + 2 = 218.
    if (j.hauteur > 0) {
        // Never less than the rows need with this desktop's font.
        QListWidget& liste = *ui_->lisVariables;
        const int lignes =
            liste.count() * std::max(liste.sizeHintForRow(0), 1) + 2 * liste.frameWidth();
        liste.setFixedHeight(std::max(twips(j.hauteur, *this), lignes));
    }
    // pentecote_ is kept for texteAutresDates.
    pentecote_ = j.pentecote;
    // A zone without summer time in a country without Mother's day.
    ui_->cmdAutres->setEnabled(!texteAutresDates().isEmpty());
}

void frmFerie::afficheLesJoursfixes()
{
    ui_->lisFixes->clear();
    // The lines depend on the year shown and on whether the language is French.
    ui_->lisFixes->addItems(joursFixes_.lignes(anneeFerie_, p_.langue.estFrancais));
    // The refill drops the selection, so delete is turned off.
    ui_->cmdEfface->setEnabled(false);
}

void frmFerie::changeAnnee(int pas)
{
    // Outside the range the year is unchanged and the lists stay.
    const int annee = anneeFerie_ + pas;
    // The dates the calendar knows.
    if (annee < Calendrier::kAnneeMin || annee > Calendrier::kAnneeMax)
        return;
    anneeFerie_ = annee;
    afficheLesJoursVariables();
    afficheLesJoursfixes();
}

void frmFerie::montreSaisie(bool visible)
{
    // The entry shown makes the window taller and lets Tab reach the boxes. Hidden, they take
    // focus only by click. Add is disabled while the entry is open, and Enter validates instead of
    // closing.
    setFixedHeight(twips(visible ? kHauteurSaisie : kHauteur, *this));
    const Qt::FocusPolicy politique = visible ? Qt::StrongFocus : Qt::ClickFocus;
    for (QWidget* w : {static_cast<QWidget*>(ui_->txt_0), static_cast<QWidget*>(ui_->txt_1),
                       static_cast<QWidget*>(ui_->txt_2), static_cast<QWidget*>(ui_->cmdValider)})
        w->setFocusPolicy(politique);
    ui_->cmdAjout->setEnabled(!visible);
    ui_->cmdValider->setDefault(visible);
    ui_->cmdAnnule->setDefault(!visible);
}

void frmFerie::cmdAjout_Click()
{
    montreSaisie(true);
    ui_->txt_0->setFocus();
}

void frmFerie::cmdValider_Click()
{
    // Nothing happens without a day, a month and a name; the entry stays open.
    const QString nom = ui_->txt_2->toPlainText();
    if (saisie_->jour() == 0 || saisie_->mois() == 0 || nom.isEmpty())
        return;
    // A failed write leaves the records as they were; the list shows them.
    joursFixes_.ajoute(nom, saisie_->jour(), saisie_->mois(), anneeFerie_);
    // The stored count follows the records after each add or delete.
    p_.options.nbJoursFixes = int(joursFixes_.jours().size());
    afficheLesJoursfixes();
    saisie_->vide();
    montreSaisie(false);
    // The new row is found by its name, case-sensitively. If several rows contain it, the first
    // one is selected.
    const QList<QListWidgetItem*> trouves =
        ui_->lisFixes->findItems(nom, Qt::MatchContains | Qt::MatchCaseSensitive);
    if (!trouves.isEmpty())
        ui_->lisFixes->setCurrentItem(trouves.first());
    ui_->cmdAjout->setFocus();
}

void frmFerie::cmdEfface_Click()
{
    // The current row can remain while nothing is selected, so both are checked.
    const int a = ui_->lisFixes->currentRow();
    if (a < 0 || ui_->lisFixes->selectedItems().isEmpty())
        return;
    joursFixes_.efface(a, anneeFerie_);
    p_.options.nbJoursFixes = int(joursFixes_.jours().size());
    afficheLesJoursfixes();
}

QString frmFerie::texteAutresDates() const
{
    // The same text decides whether cmdAutres is enabled, and it changes with the year.
    return JoursFeries::afficheAutresJoursVariables(anneeFerie_, pentecote_, p_.langue.lcidSysteme,
                                                    p_.regional.fuseauHoraire, p_.messages,
                                                    p_.locale);
}

void frmFerie::cmdAutres_Click()
{
    // The other dates shown in a message titled like the button.
    p_.plateforme.dialogues.message(texteAutresDates(), p_.messages(u"Fete/21"),
                                    Dialogues::Icone::Aucune);
}

void frmFerie::done(int resultat)
{
    // After the base close, the main window is re-enabled. With no reminders left, the host shows
    // its no-reminder state.
    QDialog::done(resultat);
    hote_.activeFenetrePrincipale(true);
    if (p_.nbRappels() == 0)
        hote_.etatSansRappel();
}
