// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTrimestre.h"

#include "calendar/FetesMobiles.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SaisieJourMois.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "prefs/Preferences.h"
#include "shell/Programme.h"
#include "ui_frmTrimestre.h"
#include "views/EtatVues.h"
#include "views/HoteVues.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

// Sizes in this block are in twips and become pixels through px(); the constructor gives the
// window this width and kHauteur as its first size.
constexpr int kLargeur = 11880;
// The inner height: the quarter frame has room under the 31 rows.
constexpr int kHauteur = 8760;
// Top and height, in twips, of the three month titles that dispose() places above each text
// column.
constexpr int kHautMois = 60;
constexpr int kHauteurMois = 255;
// Least height of one entry of the day's list in afficheListeDesRappels(); the list's own row
// height wins when it is taller.
constexpr int kHauteurEntree = 255;
// Room kept under the edit panel, in twips from the window's bottom; placePanneau() lifts the
// panel so it ends above this margin.
constexpr int kMargePanneau = 1200;
// Point size of every day number and reminder label made by creeGrille().
constexpr qreal kPoliceGrille = 8;
// The skin that keeps the desktop's own window colour.
constexpr int kApparenceSoleil = 5;

// The plain background of a cell and of the four quarter labels; peintCellule() replaces it for
// the selected cell, Sundays and today.
const CouleurApparence kFondEtiquette = CouleurApparence::systeme(CouleurSysteme::kFondInfobulle);
const CouleurApparence kTexteJour = CouleurApparence::systeme(CouleurSysteme::kTexteBouton);
// Background of the selected cell, chosen before Sunday or today.
const CouleurApparence kGris = CouleurApparence::fixe(128, 128, 128);
const CouleurApparence kNoir = CouleurApparence::fixe(0, 0, 0);
const CouleurApparence kBleu = CouleurApparence::fixe(0, 0, 255);

// Message keys that appliqueTextes() sets again on each load, before the window's texts are read
// from them.
const QString kEntreesALUsage[] = {QStringLiteral("Trimestre/1"), QStringLiteral("Trimestre/3"),
                                   QStringLiteral("Trimestre/4"), QStringLiteral("Trimestre/5"),
                                   QStringLiteral("Trimestre/6"), QStringLiteral("Trimestre/7"),
                                   QStringLiteral("Trimestre/8"), QStringLiteral("Trimestre/9")};

// Adds an action with no text but a fixed object name; appliqueTextes() and
// gestionMenuContextuels() give the texts later.
QAction* entree(QMenu* menu, const char* nom)
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(nom));
    return a;
}

} // namespace

frmTrimestre::frmTrimestre(Programme& programme, EtatVues& etat, HoteVues& hote, QWidget* parent)
    : QWidget(parent), p_(programme), etat_(etat), hote_(hote),
      ui_(std::make_unique<Ui::frmTrimestre>())
{
    ui_->setupUi(this);
    // A top-level window even with a parent; with delete-on-close off, close() only hides it, so
    // the same object, its grid and its menu serve every later ouvre().
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(px(kLargeur), px(kHauteur));
    // Indexed by the quarter 0 to 3, the value that cmdTrim_Click() stores in
    // etat_.trimestreAffiche.
    cmdTrim_ = {ui_->cmdTrim_0, ui_->cmdTrim_1, ui_->cmdTrim_2, ui_->cmdTrim_3};
    etiTrim_ = {ui_->etiTrim_0, ui_->etiTrim_1, ui_->etiTrim_2, ui_->etiTrim_3};
    creeGrille();
    creeMenu();
    for (int q = 0; q < 4; ++q) {
        // Each button captures its own quarter number; the button of the shown quarter is hidden
        // by cmdTrim_Click().
        connect(cmdTrim_[q], &QPushButton::clicked, this, [this, q] { cmdTrim_Click(q); });
        peintCouleur(etiTrim_[q], QPalette::Window, kFondEtiquette);
    }
    connect(ui_->cmdPrev, &QPushButton::clicked, this, [this] { changeAnnee(-1); });
    connect(ui_->cmdNext, &QPushButton::clicked, this, [this] { changeAnnee(1); });
    connect(ui_->cmdFin, &QPushButton::clicked, this, &QWidget::close);
    ui_->cmdFin->setAccessibleName(p_.messages(u"Base/33"));
    ui_->lisTe->setAccessibleName(p_.messages(u"Base/2"));
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmTrimestre::cmdOK_Click);
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &frmTrimestre::cmdAnnule_Click);
    ui_->etiClose->installEventFilter(this);
    ClicClavier::rendsClicable(ui_->etiClose);

    QListWidget* l = ui_->lisTe;
    // A current item can become null when the list is cleared, hence the test; while the list is
    // filled these handlers are held off so the long text is not overwritten.
    connect(l, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* e) {
        if (!evenementsSuspendus_ && e)
            ui_->etiTexteLong->setText(e->text());
    });
    connect(l, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (!evenementsSuspendus_)
            ui_->etiTexteLong->setText(e->text());
    });
    connect(l, &QListWidget::itemDoubleClicked, this, &frmTrimestre::doubleClicListe);
    connect(l, &QListWidget::customContextMenuRequested, this, &frmTrimestre::clicDroitListe);

    for (QWidget* boite : {static_cast<QWidget*>(ui_->txt_0), static_cast<QWidget*>(ui_->txt_1),
                           static_cast<QWidget*>(ui_->txt_2)})
        FenetreEdition::selectionneAuFocus(boite);
    // Parented to the view, so Qt deletes it with the view; preparepicEdit() fills it and
    // cmdOK_Click() runs its check.
    saisie_ =
        new SaisieJourMois(SaisieJourMois::Editeur::Panneau,
                           {ui_->txt_0, ui_->txt_1, ui_->txt_2, ui_->cmdOK}, p_, p_.edition, this);
    // F1 opens the help from anywhere in the view, panel included.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { hote_.ouvreAide(); });
}

frmTrimestre::~frmTrimestre() = default;

int frmTrimestre::px(int valeur) const
{
    return twips(valeur, *this);
}

QPoint frmTrimestre::enTwips(QSize taille) const
{
    // Pixels to twips at 15 twips a pixel for 96 logical dpi: at 96 dpi a width of 800 pixels
    // gives 12000 twips, at 144 dpi the factor is 10 and it gives 8000.
    const double facteur = 15.0 * 96.0 / logicalDpiX();
    return {int(std::lround(taille.width() * facteur)),
            int(std::lround(taille.height() * facteur))};
}

void frmTrimestre::creeGrille()
{
    // Letter of each column in the object names: column 1, row 4 gives the labels "etiJourB_4" and
    // "etiB_4".
    static const char kLettres[] = {'A', 'B', 'C'};
    QFont police = font();
    police.setPointSizeF(kPoliceGrille);
    for (int c = 0; c < Trimestre::kColonnes; ++c) {
        for (int r = 0; r < Trimestre::kRangees; ++r) {
            auto* jour = new QLabel(this);
            jour->setObjectName(QStringLiteral("etiJour%1_%2").arg(kLettres[c]).arg(r));
            jour->setAlignment(Qt::AlignCenter);
            auto* texte = new QLabel(this);
            texte->setObjectName(QStringLiteral("eti%1_%2").arg(kLettres[c]).arg(r));
            texte->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // A reminder shows as typed, never as markup.
            texte->setTextFormat(Qt::PlainText);
            texte->setIndent(2);
            // Clicks on every text label go through eventFilter(), which maps the label back to
            // its column and row.
            texte->installEventFilter(this);
            ClicClavier::rendsClicable(texte);
            for (QLabel* l : {jour, texte}) {
                l->setFont(police);
                l->setAutoFillBackground(true);
            }
            etiJour_[c][r] = jour;
            eti_[c][r] = texte;
        }
    }
    // Over the grid.
    ui_->lisTe->raise();
    // Children made later are stacked above earlier ones, so the list and the panel made by the
    // form file must be raised above the labels made here.
    ui_->picEdit->raise();
}

void frmTrimestre::creeMenu()
{
    // One menu for the grid and the list; gestionMenuContextuels() shows or hides its entries
    // before each popup.
    mnuContextuel_ = new QMenu(this);
    mnuContextuel_->setObjectName(QStringLiteral("mnuContextuel"));
    mnuAjout_ = entree(mnuContextuel_, "mnuAjout");
    sep1_ = mnuContextuel_->addSeparator();
    mnuModifunRappel_ = entree(mnuContextuel_, "mnuModifunRappel");
    mnuModifCaseCochees_ = entree(mnuContextuel_, "mnuModifCaseCochees");
    sep2_ = mnuContextuel_->addSeparator();
    mnuEffaceUnRappel_ = entree(mnuContextuel_, "mnuEffaceUnRappel");
    mnuEffaceCaseCochees_ = entree(mnuContextuel_, "mnuEffaceCaseCochees");
    connect(mnuAjout_, &QAction::triggered, this, &frmTrimestre::mnuAjout_Click);
    connect(mnuModifunRappel_, &QAction::triggered, this, &frmTrimestre::mnuModifunRappel_Click);
    connect(mnuModifCaseCochees_, &QAction::triggered, this,
            &frmTrimestre::mnuModifCaseCochees_Click);
    connect(mnuEffaceUnRappel_, &QAction::triggered, this, &frmTrimestre::mnuEffaceUnRappel_Click);
    connect(mnuEffaceCaseCochees_, &QAction::triggered, this,
            &frmTrimestre::mnuEffaceCaseCochees_Click);
}

// --- Opening, reloading, closing -----------------------------------------

void frmTrimestre::ouvre(bool septJoursOuvert)
{
    // The option is read before the window shows and copied into the options, so retientEtat()
    // compares later states against what was stored.
    p_.trimestreOuvert = true;
    septJoursOuvert_ = septJoursOuvert;
    etat_.anneeTrimestre = p_.plateforme.horloge.aujourdhui().year();
    hote_.activeFenetrePrincipale(false);
    // Value 1 in the preferences means maximised; any other value opens the window normal and
    // placed at the top right.
    const bool maximisee = p_.prefs.lit(Option::kMaximisee).valeur == 1;
    p_.options.fenetreMaximisee = maximisee;
    charge(false);
    if (maximisee) {
        showMaximized();
    } else {
        // Placed by its frame before it shows, and again when the window
        // manager's frame comes, so that its caption stays on the screen.
        SuiviCadre::surCadre(*this, [this] { place(); });
        show();
    }
    // Set only after the window shows, so resize and state events raised while it appears do not
    // reach appliqueOption() through retientEtat().
    ouvert_ = true;
    raise();
    activateWindow();
}

void frmTrimestre::place()
{
    // Maximised, the window manager places it.
    const QScreen* ecran = screen();
    // No screen, or a maximised or full-screen window, leaves the position alone.
    if (!ecran || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect zone = ecran->availableGeometry();
    // Right edge of the frame on the right of the free area, top on its top: a free area at 0,0 of
    // width 1920 and a frame 800 wide gives x = 1120, y = 0.
    move(zone.x() + zone.width() - frameGeometry().width(), zone.y());
}

void frmTrimestre::charge(bool rechargement)
{
    appliqueTextes();
    const JeuCouleurs& c = p_.couleurs;
    // With the skin that keeps the desktop colour, the window and the quarter frame keep their own
    // palette.
    if (p_.options.numeroApparence != kApparenceSoleil) {
        peintCouleur(this, QPalette::Window, c.couleurFond);
        peintCouleur(ui_->fraTrim, QPalette::Window, c.couleurFond);
    }
    peintCouleur(ui_->etiClose, QPalette::Window, c.couleurInfo);
    peintCouleur(ui_->etiNB, QPalette::WindowText, c.couleurTexte);
    aujourdhui_ = p_.plateforme.horloge.aujourdhui();
    // Today's quarter and its 0-based column, from its month; a first opening shows that quarter.
    trimestreAujourdhui_ = Trimestre::trimestreDuMois(aujourdhui_.month());
    colonneAujourdhui_ = Trimestre::colonneDuMois(aujourdhui_.month()) - 1;
    // A reload keeps the quarter the user was looking at; a first load goes to today's.
    cmdTrim_Click(rechargement ? etat_.trimestreAffiche : trimestreAujourdhui_);
    // The hint stays until the first click.
    ui_->etiTexteLong->setText(p_.messages(u"Trimestre/3"));
    montreNombre();
}

void frmTrimestre::appliqueTextes()
{
    Messages& m = p_.messages;
    // Each key gets its French text, then the value litALUsage() returns; both go through
    // definit() in that order.
    for (const QString& nom : kEntreesALUsage) {
        m.definit(nom, Messages::texteFrancais(nom));
        m.definit(nom, m.litALUsage(nom));
    }
    // Entry 2 comes with its blanks from the table.
    setWindowTitle(m(u"Trimestre/2"));
    QString ajout = m(u"Base/8");
    // Without the '&', which in a button text marks the shortcut letter.
    mnuAjout_->setText(ajout.remove(u'&'));
    mnuModifunRappel_->setText(m(u"Trimestre/4"));
    mnuEffaceUnRappel_->setText(m(u"Trimestre/6"));
    const QString fermer = m(u"Base/33");
    ui_->etiClose->setToolTip(infobulle(fermer));
    ui_->etiClose->setAccessibleName(fermer);
    const QString precedente = m(u"Fete/16");
    const QString suivante = m(u"Fete/17");
    ui_->cmdPrev->setToolTip(infobulle(precedente));
    ui_->cmdPrev->setAccessibleName(precedente);
    ui_->cmdNext->setToolTip(infobulle(suivante));
    ui_->cmdNext->setAccessibleName(suivante);
    for (int q = 0; q < 4; ++q) {
        cmdTrim_[q]->setToolTip(m(u"Trimestre/9"));
        // Accessible names count the quarters from 1 while the code counts them from 0.
        cmdTrim_[q]->setAccessibleName(m(u"Trimestre/1") + u' ' + QString::number(q + 1));
        etiTrim_[q]->setAccessibleName(cmdTrim_[q]->accessibleName());
    }
    FenetreEdition::titresJourMois(ui_->etiJ, ui_->etiM, m, p_.locale);
    FenetreEdition::nommeBoites(ui_->txt_0, ui_->txt_1, ui_->txt_2, m);
    ui_->cmdOK->setText(m(u"About/5"));
    ui_->cmdAnnule->setText(m(u"Alarme/11"));
    peintCouleur(ui_->etiJ, QPalette::Window, p_.couleurs.couleurChamps);
    peintCouleur(ui_->etiM, QPalette::Window, p_.couleurs.couleurChamps);
}

void frmTrimestre::montreNombre()
{
    const QString nom = p_.messages(u"Base/27");
    // The count comes from the program, not from the grid, so it covers every reminder and not
    // only the shown quarter.
    const QString nombre = QString::number(p_.nbRappels());
    ui_->etiNB->setText(nombre);
    ui_->etiNB->setToolTip(infobulle(nom));
    ui_->etiNB->setAccessibleName(nom + QStringLiteral(" : ") + nombre);
}

void frmTrimestre::recharge()
{
    // Closes the panel and ends any edit before the grid is rebuilt from the file.
    setBoutonsTrimestre(true);
    charge(true);
    activateWindow();
    setFocus();
}

void frmTrimestre::fermePourRechargement()
{
    // Read by closeEvent(), which then skips handing back to the main window.
    rechargementProgramme_ = true;
    close();
}

void frmTrimestre::closeEvent(QCloseEvent* event)
{
    // Whatever closes the view, an edit in progress is dropped and the shared edit flag cleared.
    p_.edition.saisie.editionEnCours = false;
    edition_ = {};
    p_.trimestreOuvert = false;
    event->accept();
    // The host hears of the closing once: the test on ouvert_ stops a second close from calling it
    // again.
    if (!rechargementProgramme_ && ouvert_) {
        ouvert_ = false;
        hote_.trimestreFerme(septJoursOuvert_);
    }
    ouvert_ = false;
}

// --- The grid -------------------------------------------------------------

void frmTrimestre::cmdTrim_Click(int trimestre)
{
    // Only the button of the shown quarter is hidden, so the three others lead to the other
    // quarters.
    for (int q = 0; q < 4; ++q)
        cmdTrim_[q]->setVisible(q != trimestre);
    etat_.trimestreAffiche = trimestre;
    nettoyageControles();
    afficheTrimestre();
}

void frmTrimestre::changeAnnee(int pas)
{
    // Within the years the calendar computes.
    etat_.anneeTrimestre =
        std::clamp(etat_.anneeTrimestre + pas, Calendrier::kAnneeMin, Calendrier::kAnneeMax);
    nettoyageControles();
    afficheTrimestre();
}

void frmTrimestre::afficheTrimestre()
{
    // As written: a reminder of a day its month lacks stays in that day's
    // hidden row, not on the day it rolls to.
    rappels_ = p_.rappels && p_.nbRappels() > 0
                   ? p_.rappels->litRappels(MagasinRappels::Dates::Gardees)
                   : QList<Rappel>();
    // The whole grid, texts, names, visibility and backgrounds, comes from
    // Trimestre::afficheTrimestre(); here it is only copied into the labels.
    grille_ = Trimestre::afficheTrimestre(rappels_, etat_.anneeTrimestre, etat_.trimestreAffiche,
                                          aujourdhui_, p_.locale, p_.messages);
    // The grid was rebuilt, so no cell stays selected.
    colonneChoisie_ = rangeeChoisie_ = -1;
    ui_->etiAn->setText(grille_.etiAn);
    ui_->fraTrim->setTitle(grille_.legendeCadre);
    const QLabel* mois[] = {ui_->etiMois_0, ui_->etiMois_1, ui_->etiMois_2};
    for (int c = 0; c < Trimestre::kColonnes; ++c) {
        const_cast<QLabel*>(mois[c])->setText(grille_.mois[c]);
        for (int r = 0; r < Trimestre::kRangees; ++r) {
            const Trimestre::Cellule& cel = grille_.cellule(c, r);
            QLabel* jour = etiJour_[c][r];
            QLabel* texte = eti_[c][r];
            jour->setText(cel.jour);
            texte->setText(cel.texte);
            texte->setToolTip(QString());
            jour->setAccessibleName(cel.nomJour);
            texte->setAccessibleName(cel.nomTexte);
            // Hidden cells are the rows past a month's last day; fleche() also refuses to move
            // onto them.
            jour->setVisible(cel.visible);
            texte->setVisible(cel.visible);
            peintCellule(c, r);
        }
    }
}

void frmTrimestre::peintCellule(int c, int r)
{
    const Trimestre::Cellule& cel = grille_.cellule(c, r);
    const JeuCouleurs& jeu = p_.couleurs;
    // A selected cell is grey with the skin's background colour as text; a summary keeps its blue
    // text even then.
    const bool choisie = c == colonneChoisie_ && r == rangeeChoisie_;
    CouleurApparence fond = kFondEtiquette;
    if (choisie)
        fond = kGris;
    else if (cel.fond == Trimestre::Fond::Dimanche)
        fond = jeu.couleurFondInactif;
    else if (cel.fond == Trimestre::Fond::Aujourdhui)
        fond = jeu.couleurAujourdhui;
    QLabel* jour = etiJour_[c][r];
    QLabel* texte = eti_[c][r];
    peintCouleur(jour, QPalette::Window, fond);
    peintCouleur(texte, QPalette::Window, fond);
    peintCouleur(jour, QPalette::WindowText, choisie ? jeu.couleurFond : kTexteJour);
    peintCouleur(texte, QPalette::WindowText,
                 cel.resume ? kBleu : (choisie ? jeu.couleurFond : kNoir));
    QFont police = jour->font();
    // Today's day number alone is bold; repainting restores normal weight elsewhere.
    police.setBold(cel.fond == Trimestre::Fond::Aujourdhui);
    jour->setFont(police);
}

void frmTrimestre::nettoyageControles()
{
    ui_->lisTe->hide();
    ui_->etiTexteLong->clear();
    // No list is left to hold checked entries.
    nbCoches_ = 0;
}

void frmTrimestre::refreshColorEti()
{
    const int c = colonneChoisie_;
    const int r = rangeeChoisie_;
    // The selection is cleared before the repaint, else peintCellule() would paint the old cell
    // grey again.
    colonneChoisie_ = rangeeChoisie_ = -1;
    if (c >= 0)
        peintCellule(c, r);
    nbCoches_ = 0;
}

void frmTrimestre::selectionne(int colonne, int rangee)
{
    // The old cell is repainted first, then the new one takes the grey.
    refreshColorEti();
    colonneChoisie_ = colonne;
    rangeeChoisie_ = rangee;
    peintCellule(colonne, rangee);
}

void frmTrimestre::afficheListeDesRappels(int rangee, int colonne)
{
    QListWidget* l = ui_->lisTe;
    // `colonne` here is 1 to 3: in the third quarter (2), column 2 gives month 2 * 3 + 2 = 8.
    jourClique_ = rangee + 1;
    moisClique_ = etat_.trimestreAffiche * 3 + colonne;
    const QStringList textes = Trimestre::getRappelsDuJour(rappels_, jourClique_, moisClique_);
    // The clear and the new entries would each change the current item; its handlers stay quiet
    // until the list is full.
    evenementsSuspendus_ = true;
    l->clear();
    for (const QString& t : textes) {
        auto* e = new QListWidgetItem(t, l);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
    }
    evenementsSuspendus_ = false;
    const int n = int(textes.size());
    // The list starts on the row Trimestre::rangeeListe() gives for the day and the number of
    // entries, which can be above the clicked row.
    const int premiere = Trimestre::rangeeListe(jourClique_, n);
    const int haut = px(Trimestre::hautRangee(premiere));
    const int basGrille = px(Trimestre::hautRangee(Trimestre::kRangees));
    const int ligne = std::max(px(kHauteurEntree), n > 0 ? l->sizeHintForRow(0) : 0);
    // Entries times row height plus the frame, cut at the grid's bottom: 3 entries of 20 pixels
    // with a 1-pixel frame give 62 pixels, or less when the list starts near the last row.
    const int hauteur = std::min(ligne * n + 2 * l->frameWidth(), basGrille - haut);
    const QLabel* texte = eti_[colonne - 1][0];
    l->setGeometry(texte->x(), haut, texte->width() - px(20), hauteur);
    l->show();
    l->raise();
    // Selecting the first entry after the suspension lifts puts its text in the long text label.
    if (n > 0)
        l->setCurrentRow(0);
}

// --- Gestures ---------------------------------------------------------------

void frmTrimestre::retiensCellule(int colonne, int rangee)
{
    // A cell, not the list, is now the source of the action, which changes the menu's choices.
    depuisListe_ = false;
    posPanneau_ = eti_[colonne][rangee]->pos();
    jourClique_ = rangee + 1;
    // `colonne` here is 0 to 2, hence the + 1: first quarter, column 0 gives January.
    moisClique_ = etat_.trimestreAffiche * 3 + colonne + 1;
}

void frmTrimestre::clicTexte(int colonne, int rangee)
{
    QLabel* texte = eti_[colonne][rangee];
    ui_->etiTexteLong->setText(texte->text());
    ui_->lisTe->hide();
    posPanneau_ = texte->pos();
    selectionne(colonne, rangee);
    // A summary cell stands for several reminders; the list of that day opens on it and myCol_
    // keeps its column for dispose().
    if (Trimestre::estResume(texte->text())) {
        myCol_ = colonne + 1;
        afficheListeDesRappels(rangee, myCol_);
    } else {
        maCol_ = colonne + 1;
    }
    // The tooltip is built on each click from today's date, for the clicked day and month.
    texte->setToolTip(Trimestre::getNbJoursPourTooltip(
        rangee + 1, etat_.trimestreAffiche * 3 + colonne + 1, etat_.anneeTrimestre,
        p_.plateforme.horloge.aujourdhui(), p_.messages));
}

bool frmTrimestre::prendCellule(int colonne, int rangee)
{
    // A summary is not changed or deleted as a whole: it only opens its list, and the caller then
    // does nothing more.
    if (Trimestre::estResume(eti_[colonne][rangee]->text())) {
        clicTexte(colonne, rangee);
        return false;
    }
    maCol_ = colonne + 1;
    selectionne(colonne, rangee);
    retiensCellule(colonne, rangee);
    return true;
}

void frmTrimestre::clicDroitTexte(int colonne, int rangee, const QPoint& ecran)
{
    texteClique_ = eti_[colonne][rangee]->text();
    // The menu comes only for a single or empty cell; on a summary the list opens instead.
    if (prendCellule(colonne, rangee))
        gestionMenuContextuels(ecran);
}

void frmTrimestre::doubleClicTexte(int colonne, int rangee)
{
    const QString texte = eti_[colonne][rangee]->text();
    if (!prendCellule(colonne, rangee))
        return;
    // An empty cell offers adding; a cell with text changes that text.
    if (texte.isEmpty()) {
        mnuAjout_Click();
        return;
    }
    texteClique_ = texte;
    mnuModifunRappel_Click();
}

QStringList frmTrimestre::textesCochesListe() const
{
    QStringList textes;
    const QListWidget* l = ui_->lisTe;
    // In list order; clicDroitListe() stores them for the checked-entry actions.
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->checkState() == Qt::Checked)
            textes.append(l->item(i)->text());
    }
    return textes;
}

void frmTrimestre::clicDroitListe(const QPoint& position)
{
    if (enEdition())
        return;
    QListWidget* l = ui_->lisTe;
    depuisListe_ = true;
    // With no current entry the clicked text is empty, which Trimestre::gestionMenuContextuels()
    // receives as it is.
    texteClique_ = l->currentItem() ? l->currentItem()->text() : QString();
    textesCoches_ = textesCochesListe();
    nbCoches_ = int(textesCoches_.size());
    // The position comes in the viewport's coordinates, so it is mapped from the viewport, not
    // from the list.
    gestionMenuContextuels(l->viewport()->mapToGlobal(position));
}

void frmTrimestre::doubleClicListe(QListWidgetItem* entree)
{
    if (enEdition() || !entree)
        return;
    depuisListe_ = true;
    texteClique_ = entree->text();
    mnuModifunRappel_Click();
}

void frmTrimestre::gestionMenuContextuels(const QPoint& ecran)
{
    // Which entries show, and the texts of the two checked-entry actions, come from
    // Trimestre::gestionMenuContextuels().
    const Trimestre::Menu m =
        Trimestre::gestionMenuContextuels(texteClique_, depuisListe_, nbCoches_, p_.messages);
    mnuModifunRappel_->setVisible(m.modifierUn);
    mnuEffaceUnRappel_->setVisible(m.effacerUn);
    sep1_->setVisible(m.separateurs);
    sep2_->setVisible(m.separateurs);
    mnuModifCaseCochees_->setVisible(m.cochees);
    mnuEffaceCaseCochees_->setVisible(m.cochees);
    if (m.cochees) {
        mnuModifCaseCochees_->setText(m.modifierCochees);
        mnuEffaceCaseCochees_->setText(m.effacerCochees);
    }
    // When that case comes, a message replaces the long text and every box is unchecked, with the
    // list's handlers held off.
    if (m.uneSeuleCochee) {
        ui_->etiTexteLong->setText(p_.messages(u"Trimestre/8"));
        evenementsSuspendus_ = true;
        for (int i = 0; i < ui_->lisTe->count(); ++i)
            ui_->lisTe->item(i)->setCheckState(Qt::Unchecked);
        evenementsSuspendus_ = false;
    }
    // popup() returns at once; the chosen action runs through its triggered signal.
    mnuContextuel_->popup(ecran);
}

// --- The five actions and the panel ------------------------------------------

void frmTrimestre::mnuAjout_Click()
{
    // Adding works on no existing text, so the panel opens with an empty text box.
    texteClique_.clear();
    preparepicEdit(Trimestre::Mode::Ajout);
    ui_->txt_2->setFocus();
}

void frmTrimestre::mnuModifunRappel_Click()
{
    // A single change goes through the same path as checked entries, with a list of one.
    nbCoches_ = 1;
    textesCoches_ = {texteClique_};
    preparepicEdit(Trimestre::Mode::Modification);
    ui_->txt_0->setFocus();
}

void frmTrimestre::mnuModifCaseCochees_Click()
{
    preparepicEdit(Trimestre::Mode::Modification);
    {
        // The box's change signals are held off while the moving message is written in it.
        const QSignalBlocker bloque(ui_->txt_2);
        ui_->txt_2->setPlainText(Trimestre::texteDeplacement(nbCoches_, p_.messages));
    }
    // Checked entries are only moved to another day: their texts stay, so the text box is off and
    // OK is enabled without a text check.
    ui_->txt_2->setEnabled(false);
    ui_->cmdOK->setEnabled(true);
    ui_->txt_0->setFocus();
}

void frmTrimestre::mnuEffaceUnRappel_Click()
{
    // Both deletions build a question, then go through efface() with the texts to remove.
    efface(
        Trimestre::questionEffaceUn(jourClique_, moisClique_, texteClique_, p_.locale, p_.messages),
        {texteClique_});
}

void frmTrimestre::mnuEffaceCaseCochees_Click()
{
    efface(Trimestre::questionEffaceCochees(mnuEffaceCaseCochees_->text(), jourClique_, moisClique_,
                                            textesCoches_, p_.locale),
           textesCoches_);
}

void frmTrimestre::efface(const QString& question, const QStringList& textes)
{
    // Asked whatever the option of confirming deletions says. A reload of
    // the whole program while the question is open takes this view away.
    const QPointer<frmTrimestre> garde(this);
    // The question is modal; if the answer is no, or the view was destroyed while it was open,
    // nothing is removed.
    if (!p_.plateforme.dialogues.question(question, p_.messages(u"Config/8"),
                                          Dialogues::Icone::Question, true) ||
        !garde)
        return;
    // A deletion is built at once, without the panel, from the clicked day and month.
    Trimestre::Edition e;
    e.mode = Trimestre::Mode::Effacement;
    e.textesCoches = textes;
    e.nbCoches = int(textes.size());
    e.ancienJour = jourClique_;
    e.ancienMois = moisClique_;
    // Empty day, month and text: a deletion adds nothing back.
    effaceRemplaceRappel(
        Trimestre::effaceRemplaceRappel(e, QString(), QString(), QString(), p_.regional.sepDate));
}

void frmTrimestre::preparepicEdit(Trimestre::Mode mode)
{
    // What the apply works on is fixed now: clicks meanwhile change nothing.
    edition_.mode = mode;
    edition_.texteClique = texteClique_;
    // Adding takes over no checked entries, so a pending check does not turn an addition into a
    // move.
    edition_.textesCoches = mode == Trimestre::Mode::Ajout ? QStringList() : textesCoches_;
    edition_.nbCoches = mode == Trimestre::Mode::Ajout ? 0 : nbCoches_;
    edition_.ancienJour = jourClique_;
    edition_.ancienMois = moisClique_;
    p_.edition.modeEdition = int(mode);
    p_.edition.saisie.editionEnCours = true;
    // Grid off, panel on; this also turns off Tab on the day labels.
    setBoutonsTrimestre(false);
    placePanneau();
    ui_->txt_2->setEnabled(true);
    // The panel starts with the clicked day, month and text.
    saisie_->remplit(QString::number(jourClique_), QString::number(moisClique_), texteClique_);
}

void frmTrimestre::placePanneau()
{
    QWidget* panneau = ui_->picEdit;
    // Under the column of the last clicked cell; the clamp keeps a bad value in columns 1 to 3.
    const int gauche = eti_[std::clamp(maCol_, 1, 3) - 1][0]->x();
    const int bas = height() - px(kMargePanneau);
    int haut = posPanneau_.y();
    // A panel that would pass the bottom margin is lifted, and never above the window's top: with
    // a bottom of 500 and a panel 200 high, a top of 400 becomes 300.
    if (haut + panneau->height() > bas)
        haut = bas - panneau->height();
    panneau->move(gauche, std::max(0, haut));
}

void frmTrimestre::setBoutonsTrimestre(bool va)
{
    // `va` true gives the grid back; false shows the panel above everything and locks the grid's
    // controls.
    ui_->picEdit->setVisible(!va);
    if (!va)
        ui_->picEdit->raise();
    for (QPushButton* b : cmdTrim_)
        b->setEnabled(va);
    ui_->cmdFin->setEnabled(va);
    ui_->lisTe->setEnabled(va);
    // The panel covers some days, and the grid waits while it is open: Tab
    // goes round the panel and what stays in sight.
    for (const auto& colonne : eti_) {
        for (QLabel* texte : colonne)
            texte->setFocusPolicy(va ? Qt::TabFocus : Qt::NoFocus);
    }
    // Back to the grid ends the edit: enEdition() turns false and cmdOK_Click() does nothing.
    if (va) {
        p_.edition.saisie.editionEnCours = false;
        edition_ = {};
    }
}

void frmTrimestre::cmdOK_Click()
{
    // Enter and a click can reach OK after the edit has ended.
    if (!enEdition())
        return;
    QString jour = ui_->txt_0->text();
    QString mois = ui_->txt_1->text();
    QString texte = ui_->txt_2->toPlainText();
    const QPointer<frmTrimestre> garde(this);
    // The day, month and text are passed as copies the check may change; the changed values are
    // what is saved.
    const bool accepte = saisie_->controle().controleSaisieRappel(texte, jour, mois);
    // The view may be destroyed or the edit ended while the check runs; then nothing is saved.
    if (!garde || !enEdition())
        return;
    if (!accepte) {
        ui_->txt_2->setFocus();
        return;
    }
    hote_.marqueRappelsModifies();
    // The panel's snapshot, not the current clicks, says which reminders are replaced or moved.
    effaceRemplaceRappel(
        Trimestre::effaceRemplaceRappel(edition_, jour, mois, texte, p_.regional.sepDate));
}

void frmTrimestre::cmdAnnule_Click()
{
    // The panel closes and the edit ends; the grid stays as it was.
    setBoutonsTrimestre(true);
    nbCoches_ = 0;
}

bool frmTrimestre::effaceRemplaceRappel(const Trimestre::ChangementCles& cles)
{
    // A file that could not be written keeps the panel open with what was typed.
    if (!p_.rappels || !p_.rappels->changeCles(cles.aRetirer, cles.aAjouter))
        return false;
    // On success the view reloads, which closes the panel and rebuilds the grid and the count.
    hote_.marqueRappelsModifies();
    recharge();
    return true;
}

// --- Layout and events -------------------------------------------------------

void frmTrimestre::dispose()
{
    // The layout is computed in twips, then each value goes back to pixels through px().
    const QPoint taille = enTwips(size());
    const QPoint cadre = enTwips(ui_->fraTrim->size());
    const Trimestre::Disposition d =
        Trimestre::disposition(taille.x(), taille.y(), cadre.x(), cadre.y());
    const QLabel* const mois[] = {ui_->etiMois_0, ui_->etiMois_1, ui_->etiMois_2};
    const int hauteur = px(Trimestre::kHauteurRangee);
    for (int c = 0; c < Trimestre::kColonnes; ++c) {
        const int gaucheJour = px(d.gaucheJour[c]);
        const int gaucheTexte = px(d.gaucheTexte[c]);
        const int largeurJour = px(d.largeurJour);
        const int largeurTexte = px(d.largeurTexte);
        const_cast<QLabel*>(mois[c])->setGeometry(gaucheTexte, px(kHautMois), largeurTexte,
                                                  px(kHauteurMois));
        for (int r = 0; r < Trimestre::kRangees; ++r) {
            const int haut = px(Trimestre::hautRangee(r));
            etiJour_[c][r]->setGeometry(gaucheJour, haut, largeurJour, hauteur);
            eti_[c][r]->setGeometry(gaucheTexte, haut, largeurTexte, hauteur);
        }
    }
    ui_->etiTexteLong->setGeometry(px(120), px(Trimestre::kHautTexteLong), px(d.largeurTexteLong),
                                   px(d.hauteurTexteLong));
    ui_->fraTrim->move(px(d.gaucheCadre), px(d.hautCadre));
    // The count is centred on the height the layout gives for it.
    ui_->etiNB->move(px(d.gaucheNB) + px(60), px(d.hautNB) - ui_->etiNB->height() / 2);
    ui_->etiClose->move(px(d.gaucheFermer), px(d.hautFermer));
    // An open panel is placed again and the list hidden; otherwise an open list follows its
    // column's new left edge and width, keeping its top and height.
    if (ui_->picEdit->isVisible()) {
        placePanneau();
        ui_->lisTe->hide();
    } else if (ui_->lisTe->isVisible()) {
        ui_->lisTe->setGeometry(eti_[std::clamp(myCol_, 1, 3) - 1][0]->x(), ui_->lisTe->y(),
                                px(d.largeurTexte) - px(20), ui_->lisTe->height());
    }
}

void frmTrimestre::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A minimised window has no useful size to lay out or store.
    if (isMinimized())
        return;
    dispose();
    retientEtat();
}

void frmTrimestre::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Maximising and restoring raise this event, so the stored state follows either way.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        retientEtat();
}

void frmTrimestre::retientEtat()
{
    // Nothing is stored before ouvre() has shown the window or after it closed.
    if (!ouvert_)
        return;
    const bool maximisee = isMaximized();
    // Written only when the state differs from the stored option, as 1 for maximised and 0
    // otherwise.
    if (maximisee != p_.options.fenetreMaximisee)
        appliqueOption(p_.prefs, p_.options, maximisee ? 1 : 0, Option::kMaximisee, true);
}

void frmTrimestre::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels an edit first; only without one does it close, and only when the Close button
    // is enabled.
    switch (event->key()) {
    case Qt::Key_Escape:
        if (enEdition())
            cmdAnnule_Click();
        else if (ui_->cmdFin->isEnabled())
            close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter applies only during an edit and through the OK button, so a disabled OK blocks it.
        if (enEdition() && ui_->cmdOK->isEnabled())
            ui_->cmdOK->click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Arrows not used for moving between days go on to the base class.
        if (fleche(event->key()))
            return;
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool frmTrimestre::fleche(int cle)
{
    const QWidget* focus = focusWidget();
    for (int c = 0; c < Trimestre::kColonnes; ++c) {
        for (int r = 0; r < Trimestre::kRangees; ++r) {
            if (eti_[c][r] != focus)
                continue;
            // Each bool counts as 0 or 1: Right from column 2 gives column 3, past the last
            // column, and the move is refused.
            const int colonne = c + (cle == Qt::Key_Right) - (cle == Qt::Key_Left);
            const int rangee = r + (cle == Qt::Key_Down) - (cle == Qt::Key_Up);
            // Off the grid or onto a hidden day: false, so the key goes on to the base class.
            if (colonne < 0 || colonne >= Trimestre::kColonnes || rangee < 0 ||
                rangee >= Trimestre::kRangees || eti_[colonne][rangee]->isHidden())
                return false;
            eti_[colonne][rangee]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void frmTrimestre::mousePressEvent(QMouseEvent* event)
{
    // A click on the window, outside the labels, closes the list, clears the long text and the
    // selection, unless an edit is open.
    if (!enEdition()) {
        ui_->lisTe->hide();
        ui_->etiTexteLong->clear();
        refreshColorEti();
    }
    QWidget::mousePressEvent(event);
}

bool frmTrimestre::eventFilter(QObject* objet, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only mouse buttons are handled here; other events go on as usual.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(objet, event);
    const auto* souris = static_cast<QMouseEvent*>(event);
    // Every button event on the close label is consumed; only the left release closes, so a press
    // alone does nothing.
    if (objet == ui_->etiClose) {
        if (type == QEvent::MouseButtonRelease && souris->button() == Qt::LeftButton)
            close();
        return true;
    }
    for (int c = 0; c < Trimestre::kColonnes; ++c) {
        for (int r = 0; r < Trimestre::kRangees; ++r) {
            if (objet != eti_[c][r])
                continue;
            // While the panel is open the grid waits: what is being changed stays as it was.
            if (enEdition())
                return true;
            // Left click acts on release, the right button on press, the double click on its own
            // event.
            if (type == QEvent::MouseButtonRelease && souris->button() == Qt::LeftButton)
                clicTexte(c, r);
            else if (type == QEvent::MouseButtonPress && souris->button() == Qt::RightButton)
                clicDroitTexte(c, r, souris->globalPosition().toPoint());
            else if (type == QEvent::MouseButtonDblClick && souris->button() == Qt::LeftButton)
                doubleClicTexte(c, r);
            // Every mouse event on a day label is consumed, so it never reaches mousePressEvent(),
            // which would clear the selection just made.
            return true;
        }
    }
    // Objects other than the close label and the day labels go to the base class.
    return QWidget::eventFilter(objet, event);
}
