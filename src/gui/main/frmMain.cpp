// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmMain.h"

#include "AlarmePrincipale.h"
#include "AspectPrincipal.h"
#include "ConfigPrincipale.h"
#include "DispositionPrincipale.h"
#include "EditionPrincipale.h"
#include "ImportPrincipal.h"
#include "LunePrincipale.h"
#include "MemoPrincipal.h"
#include "VuesPrincipales.h"
#include "backup/Sauvegarde.h"
#include "calendar/Saints.h"
#include "editing/Edition.h"
#include "gui/about/frmApropos.h"
#include "gui/alarm/frmTime.h"
#include "gui/calendar/frmFerie.h"
#include "gui/help/Aide.h"
#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/IconeSurvol.h"
#include "gui/widgets/Images.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "shell/Demarrage.h"
#include "shell/FichiersDonnees.h"
#include "shell/Minuterie.h"
#include "shell/Navigation.h"
#include "shell/Programme.h"
#include "shell/RappelsDuJour.h"
#include "ui_frmMain.h"

#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/IconeNotification.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {
// The window's outside measures, its frame included (twips).
constexpr int kLargeur = 5145;
constexpr int kHauteur = 8100;
// The inside never gets smaller than the controls need, should a desktop
// draw thicker frames.
constexpr int kLargeurInterieureMini = 4935;
constexpr int kHauteurInterieureMini = 7665;
// Today's list holds eight reminders below its blank first line.
constexpr int kLignesDuJour = 9;
constexpr qreal kTaillePoliceSaint = 9;
constexpr qreal kTaillePoliceRappels = 9.75;
constexpr qreal kTaillePoliceDateCadre = 9;
constexpr qreal kTaillePoliceMini = 7;
// How often a put-off reload looks whether the last dialog has closed.
constexpr int kAttenteRechargementMs = 100;
} // namespace

frmMain::frmMain(Programme& programme, QWidget* parent)
    : QWidget(parent), p_(programme), ui_(std::make_unique<Ui::frmMain>())
{
    ui_->setupUi(this);
    memo_ = std::make_unique<MemoPrincipal>(p_, *this, *ui_);
    lune_ = std::make_unique<LunePrincipale>(p_, *this, *ui_);
    edition_ = std::make_unique<EditionPrincipale>(p_, *this, *ui_);
    vues_ = std::make_unique<VuesPrincipales>(p_, *this, *ui_);
    import_ = std::make_unique<ImportPrincipal>(p_, *this, *edition_);
    config_ = std::make_unique<ConfigPrincipale>(p_, *this, *ui_, *memo_, *lune_);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    for (QLabel* l : {ui_->etiRappel, ui_->etiRappel2}) {
        QFont police = l->font();
        police.setPointSizeF(kTaillePoliceRappels);
        l->setFont(police);
    }
    QFont policeMemo = ui_->txtMemo->font();
    policeMemo.setPointSizeF(kTaillePoliceRappels);
    ui_->txtMemo->setFont(policeMemo);
    ui_->etiRappel->setMargin(6);
    // The heading's first letter starts a pixel left of the memo laid over it.
    ui_->etiToday->setIndent(2);
    ui_->etiRappel2->setMargin(3);
    icones_ = {ui_->imaLune_0,   ui_->imaFerie_0,   ui_->imaAlarme_0, ui_->imaTrim_0,
               ui_->imaLoupe_0,  ui_->imaLoupe_1,   ui_->imaMemo_0,   ui_->imaEfface,
               ui_->imaConfig_0, ui_->imaApropos_0, ui_->imaVeille};
    for (QWidget* w : {ui_->etiX, ui_->etiSaint, ui_->etiRond, ui_->picLune})
        ClicClavier::rendsClicable(w);
    timDate_.setParent(this);
    timDate_.setObjectName(QStringLiteral("timDate"));
    timDate_.setInterval(Minuterie::kIntervalleMs);
    connect(&timDate_, &QTimer::timeout, this, &frmMain::tic);
    attenteRechargement_.setInterval(kAttenteRechargementMs);
    connect(&attenteRechargement_, &QTimer::timeout, this, &frmMain::rechargeDesQuePossible);
    creeMenus();
    connecteControles();
    alarme_ = std::make_unique<AlarmePrincipale>(p_, *this, *ui_);
    p_.sauvegardeAutomatique = [this] { Sauvegarde::sauvegardeAuto(p_); };
    // The window sees the keys before its controls.
    qApp->installEventFilter(this);
}

frmMain::~frmMain()
{
    // The import window first, while every piece it may call is there.
    import_.reset();
}

void frmMain::creeMenus()
{
    mnuIcone_ = new QMenu(this);
    mnuIcone_->setObjectName(QStringLiteral("mnuIcone"));
    auto entree = [](QMenu* menu, const char* nom) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    entree(mnuIcone_, "mnuAnnuler");
    mnuIcone_->addSeparator();
    QAction* veille = entree(mnuIcone_, "mnuVeille");
    veille->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
    veille->setShortcutContext(Qt::WidgetShortcut);
    connect(veille, &QAction::triggered, this, &frmMain::lanceVeille);
    mnuIcone_->addSeparator();
    connect(entree(mnuIcone_, "mnuApropos"), &QAction::triggered, this, [this] {
        if (!isVisible() || isMinimized())
            montreFenetre();
        ouvreApropos();
    });
    mnuIcone_->addSeparator();
    connect(entree(mnuIcone_, "mnuQuit"), &QAction::triggered, this, [this] {
        mnuAffiche_Click();
        close();
    });
    mnuIcone_->addSeparator();
    mnuAffiche_ = entree(mnuIcone_, "mnuAffiche");
    connect(mnuAffiche_, &QAction::triggered, this, &frmMain::mnuAffiche_Click);

    mnuContextuel_ = new QMenu(this);
    mnuContextuel_->setObjectName(QStringLiteral("mnuContextuel"));
    mnuModif_ = entree(mnuContextuel_, "mnuModif");
    connect(mnuModif_, &QAction::triggered, this, &frmMain::modifieRappelEncadre);

    IconeNotification& icone = p_.plateforme.icone;
    connect(&icone, &IconeNotification::clicGauche, this, [this] {
        if (p_.trimestreOuvert)
            vues_->montreTrimestre();
        else if (!isVisible() || isMinimized())
            montreFenetre();
    });
    // A window hidden in an area that is gone could never be shown again.
    connect(&icone, &IconeNotification::zonePerdue, this, [this] {
        if (p_.fenetreMasquee)
            montreFenetre();
    });
    // The desktop pops the menu up itself on the right button.
    connect(&icone, &IconeNotification::clicDroit, this, [this] {
        for (IconeSurvol* i : std::as_const(icones_))
            i->montreNormale();
    });
}

void frmMain::connecteControles()
{
    Ui::frmMain& u = *ui_;
    connect(u.cmdFin, &QPushButton::clicked, this, &QWidget::close);
    connect(u.cmdMask, &QPushButton::clicked, this, &frmMain::cmdMask_Click);
    connect(u.cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(u.cmdPrev, &QPushButton::clicked, this, &frmMain::cmdPrev_Click);
    connect(u.cmdRefresh, &QPushButton::clicked, this, &frmMain::cmdRefresh_Click);
    connect(u.cmdAjout, &QPushButton::clicked, this, [this] { edition_->ouvreAjout(); });
    connect(u.cmdGestion, &QPushButton::clicked, this, [this] {
        if (p_.nbRappels() > 0)
            edition_->ouvreGestion([this] { import_->ouvre(); });
        else
            import_->ouvre();
    });
    connect(u.imaFerie_0, &IconeSurvol::clicked, this, &frmMain::ouvreFerie);
    connect(u.imaLune_0, &IconeSurvol::clicked, this, [this] { lune_->ouvre(); });
    connect(u.imaAlarme_0, &IconeSurvol::clicked, this, [this] { alarme_->ouvre(); });
    connect(u.imaConfig_0, &IconeSurvol::clicked, this, [this] { config_->ouvre(); });
    connect(u.imaApropos_0, &IconeSurvol::clicked, this, &frmMain::ouvreApropos);
    connect(u.imaTrim_0, &IconeSurvol::clicked, this, [this] { vues_->ouvreTrimestre(); });
    connect(u.imaLoupe_0, &IconeSurvol::clicked, this, [this] { vues_->ouvreSeptJours(); });
    connect(u.imaLoupe_1, &IconeSurvol::clicked, this, &frmMain::fermeSeptJours);
    connect(u.imaMemo_0, &IconeSurvol::clicked, this, [this] { memo_->ouvre(); });
    connect(u.imaEfface, &IconeSurvol::clicked, this, [this] { memo_->efface(); });
    connect(u.imaVeille, &IconeSurvol::clicked, this, &frmMain::lanceVeille);
    connect(u.txtMemo, &QPlainTextEdit::textChanged, this, [this] { memo_->modifie(); });
}

bool frmMain::charge()
{
    if (chargeProgramme(p_, [this] { remplitFenetre(); }) != IssueChargement::Pret)
        return false;
    timDate_.start();
    return true;
}

void frmMain::remplitFenetre()
{
    // The window as freshly loaded.
    setWindowTitle(Appli::titreFenetre());
    iconeProgramme_ = Images::icone(p_.chemins.dossierAppli, QStringLiteral("nuvaldo"));
    setWindowIcon(iconeProgramme_);
    SuiviCadre::surCadre(*this, [this] { disposeFenetre(); });
    p_.fenetreMasquee = false;
    p_.navigation.nbLignesDuJour = 0;
    vues_->oublieSeptJours();
    textesPrincipale(*ui_, *this, p_);
    imagesPrincipale(*ui_, p_.chemins.dossierAppli, devicePixelRatioF());
    peintApparence();
    for (int option = 4; option <= 9; ++option)
        config_->applique(option, false);
    activeFenetrePrincipale(true);
    afficheTrayIcone();

    afficheDateTitre();
    afficheSaint();
    // Without a reminder counted the file is not read again: one that could
    // not be read has said so once already.
    const QList<Rappel> rappels = p_.nbRappels() > 0 ? litRappels() : QList<Rappel>();
    if (p_.nbRappels() > 0)
        afficheRappelsDuJour(rappels);
    if (p_.options.afficherLune)
        lune_->affiche();
    if (p_.nbRappels() > 0) {
        montreProchainRappel(rappels);
        // Where a search of the next reminder leaves it, not on the first
        // control: Enter at start would step back a reminder.
        ui_->cmdMask->setFocus();
        ui_->etiNum->setToolTip(infobulle(p_.messages(u"Base/27")));
        if (p_.options.afficher7Jours)
            vues_->ouvreSeptJours();
    } else {
        etatSansRappel();
    }
    memo_->regleDemarrage();
    ui_->etiAlarme->clear();
    mnuAffiche_->setText(p_.messages(u"Base/11"));
    // After a reload: the alarm timer started again when an alarm is set.
    if (p_.rechargementEnCours)
        alarme_->relance();
}

void frmMain::disposeSaint()
{
    ui_->etiSaint->setVisible(!p_.options.masquerSaint);
    disposeControles();
}

void frmMain::disposeFenetre()
{
    const QMargins cadre = SuiviCadre::cadre(*this);
    setFixedSize(std::max(twips(kLargeur, *this) - cadre.left() - cadre.right(),
                          twips(kLargeurInterieureMini, *this)),
                 std::max(twips(kHauteur, *this) - cadre.top() - cadre.bottom(),
                          twips(kHauteurInterieureMini, *this)));
    disposeControles();
    placeFenetre();
}

void frmMain::disposeControles()
{
    ::disposeControles(*ui_, *this, !p_.options.masquerSaint, kLignesDuJour);
    // Texts fitted to the widths just given.
    if (!texteSaint_.isEmpty())
        ajustePoliceOuCoupe(*ui_->etiSaint, texteSaint_, kTaillePoliceSaint, kTaillePoliceMini);
    if (!p_.navigation.etiNext.isEmpty())
        ajustePolice(*ui_->etiNext, p_.navigation.etiNext, kTaillePoliceDateCadre,
                     kTaillePoliceMini);
}

void frmMain::peintApparence()
{
    couleursPrincipale(*ui_, *this, p_.couleurs);
}

void frmMain::peintFond(bool actif)
{
    const JeuCouleurs& c = p_.couleurs;
    peintCouleur(this, QPalette::Window, actif ? c.couleurFond : c.couleurFondInactif);
}

void frmMain::afficheDateTitre()
{
    p_.dateDuJour = p_.plateforme.horloge.aujourdhui();
    ui_->etiDate->setText(
        FichiersDonnees::texteDateTitre(p_.dateDuJour, p_.locale, p_.langue.estFrancais));
}

void frmMain::placeFenetre()
{
    const QScreen* ecran = screen();
    if (!ecran)
        return;
    const QRect zone = ecran->geometry();
    move(zone.x() + zone.width() - frameGeometry().width(), zone.y());
}

void frmMain::afficheTrayIcone()
{
    IconeNotification& icone = p_.plateforme.icone;
    icone.definitMenu(mnuIcone_);
    icone.affiche(iconeProgramme_, Appli::titre);
}

// --- Busy state, reload, minute timer -----------------------------------

void frmMain::activeFenetrePrincipale(bool actif)
{
    Ui::frmMain& u = *ui_;
    for (QPushButton* b :
         {u.cmdAjout, u.cmdGestion, u.cmdNext, u.cmdPrev, u.cmdRefresh, u.cmdFin, u.cmdMask})
        b->setEnabled(actif);
    EtatNavigation& nav = p_.navigation;
    nav.cmdNextActif = nav.cmdPrevActif = nav.cmdRefreshActif = actif;
    u.cmdGestion->setText(p_.messages(p_.nbRappels() > 0 ? u"Base/9" : u"Gestion/4"));
    u.imaLoupe_0->setVisible(actif && !septJoursOuvert());
    u.imaLoupe_1->setVisible(actif && septJoursOuvert());
    for (QWidget* w : {static_cast<QWidget*>(u.imaVeille), static_cast<QWidget*>(u.imaConfig_0),
                       static_cast<QWidget*>(u.imaApropos_0), static_cast<QWidget*>(u.imaTrim_0),
                       static_cast<QWidget*>(u.imaFerie_0)})
        w->setVisible(actif);
    setEnabled(actif);
    peintFond(actif);
    u.etiRappel2->setAutoFillBackground(actif);
    u.imaMemo_0->setVisible(actif && !p_.memoOuvert);
    lune_->montre(actif);
    u.imaAlarme_0->setVisible(actif);
    u.imaAlarme_0->montreNormale();
    u.etiAlarme->setVisible(actif);
}

bool frmMain::fenetreOuverte() const
{
    // Every dialog puts this window in its busy state while it is open;
    // boxes and modal windows are counted as they stand. The wake-up window
    // is none of them: it holds nothing a reload would throw away, and it
    // may stay open long after midnight.
    if (!isEnabled() || p_.plateforme.dialogues.boiteOuverte())
        return true;
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    return std::any_of(fenetres.cbegin(), fenetres.cend(), [](const QWidget* w) {
        return w->isVisible() && w->isModal() && !qobject_cast<const frmTime*>(w);
    });
}

void frmMain::rechargeDesQuePossible()
{
    // A reload now would delete a window in use, or the box over it, and
    // throw away what it holds (the framed reminder a question is about).
    if (fenetreOuverte()) {
        attenteRechargement_.start();
        return;
    }
    attenteRechargement_.stop();
    rechargeFenetres();
}

void frmMain::rechargeFenetres()
{
    // Whatever asked for this reload, a day change waiting for it is served.
    attenteRechargement_.stop();
    p_.rechargementEnCours = true;
    fermeFenetresRappels();
    timDate_.stop();
    p_.plateforme.icone.retire();
    dechargeProgramme(p_);
    if (!charge()) {
        hide();
        Q_EMIT finDuProgramme();
        return;
    }
    showNormal();
}

void frmMain::tic()
{
    ++minutesDepuisLancement_;
    Horloge& horloge = p_.plateforme.horloge;
    const Minuterie::DecisionTic d =
        Minuterie::decideTic(minutesDepuisLancement_, p_.dateDuJour, horloge.aujourdhui());
    if (d.recharger) {
        rechargeDesQuePossible();
        if (!timDate_.isActive())
            return;
    }
    Minuterie::signaleVie(p_);
    IconeNotification& icone = p_.plateforme.icone;
    if (d.remettreIcone && icone.estAffichee()) {
        icone.retire();
        afficheTrayIcone();
    }
    // Asked outside this slot: while it runs, the timer does not tick again,
    // and the regional question may stay open for hours.
    if (d.quartDHeure && !quartDHeureEnCours_)
        QTimer::singleShot(0, this, &frmMain::travauxQuartDHeure);
}

void frmMain::travauxQuartDHeure()
{
    quartDHeureEnCours_ = true;
    const bool continuer = Minuterie::travauxQuartDHeure(p_);
    quartDHeureEnCours_ = false;
    if (!continuer)
        close();
}

// --- Today's list and the framed reminder -------------------------------

QList<Rappel> frmMain::litRappels()
{
    return p_.rappels ? p_.rappels->litRappels() : QList<Rappel>();
}

void frmMain::afficheRappelsDuJour()
{
    afficheRappelsDuJour(litRappels());
}

void frmMain::afficheRappelsDuJour(const QList<Rappel>& rappels)
{
    const ListeDuJour l = construitListeDuJour(rappels, p_.dateDuJour, dateChangementHeure(),
                                               p_.fetesAnneeCourante.changementVersEte, p_.messages,
                                               p_.navigation.alerteSeptVue, p_.reglages.ages());
    p_.navigation.nbLignesDuJour = l.nbLignesDuJour;
    if (l.alerte)
        p_.plateforme.dialogues.message(texteAlerteSeptRappels(p_.messages), QString(),
                                        Dialogues::Icone::Information);
    ui_->etiRappel->setAlignment(Qt::AlignTop | (l.centre ? Qt::AlignHCenter : Qt::AlignLeft));
    ui_->etiRappel->setText(l.texte);
    memo_->regleDemarrage();
}

void frmMain::chercheProchainRappel()
{
    chercheProchainRappel(litRappels());
}

void frmMain::chercheProchainRappel(const QList<Rappel>& rappels)
{
    NavigationRappels(p_, rappels).chercheProchainRappel();
    montreNavigation();
}

void frmMain::preteNavigation()
{
    EtatNavigation& nav = p_.navigation;
    nav.modeSuivant = false;
    nav.cmdNextActif = nav.cmdPrevActif = true;
    nav.cmdRefreshActif = false;
}

void frmMain::montreNavigation()
{
    const EtatNavigation& nav = p_.navigation;
    ajustePolice(*ui_->etiNext, nav.etiNext, kTaillePoliceDateCadre, kTaillePoliceMini);
    ui_->etiRappel2->setText(nav.etiRappel2);
    ui_->cmdNext->setEnabled(nav.cmdNextActif);
    ui_->cmdPrev->setEnabled(nav.cmdPrevActif);
    ui_->cmdRefresh->setEnabled(nav.cmdRefreshActif);
}

void frmMain::navigue(void (NavigationRappels::*pas)())
{
    const QList<Rappel> rappels = litRappels();
    NavigationRappels navigation(p_, rappels);
    (navigation.*pas)();
    ui_->etiNum->setText(p_.navigation.etiNum);
    montreNavigation();
}

void frmMain::cmdNext_Click()
{
    navigue(&NavigationRappels::cmdNext);
}

void frmMain::cmdPrev_Click()
{
    navigue(&NavigationRappels::cmdPrev);
}

void frmMain::cmdRefresh_Click()
{
    navigue(&NavigationRappels::cmdRefresh);
    ui_->cmdMask->setFocus();
}

void frmMain::rafraichitRappels()
{
    p_.dateReference = p_.plateforme.horloge.aujourdhui();
    if (p_.nbRappels() == 0) {
        etatSansRappel();
        return;
    }
    ui_->imaLoupe_0->setVisible(isEnabled() && !septJoursOuvert());
    ui_->cmdGestion->setText(p_.messages(u"Base/9"));
    const QList<Rappel> rappels = litRappels();
    afficheRappelsDuJour(rappels);
    montreProchainRappel(rappels);
}

void frmMain::montreProchainRappel(const QList<Rappel>& rappels)
{
    ui_->etiToday->show();
    ui_->etiNext->show();
    ui_->etiRappel2->setEnabled(true);
    mnuModif_->setVisible(true);
    preteNavigation();
    chercheProchainRappel(rappels);
    afficheCompteur();
}

void frmMain::etatSansRappel()
{
    Ui::frmMain& u = *ui_;
    setEnabled(true);
    for (QPushButton* b : {u.cmdAjout, u.cmdMask, u.cmdFin, u.cmdGestion})
        b->setEnabled(true);
    u.etiToday->hide();
    u.etiNext->hide();
    u.cmdGestion->setText(p_.messages(u"Gestion/4"));
    EtatNavigation& nav = p_.navigation;
    nav.cmdNextActif = nav.cmdPrevActif = nav.cmdRefreshActif = false;
    for (QPushButton* b : {u.cmdNext, u.cmdPrev, u.cmdRefresh})
        b->setEnabled(false);
    u.imaLoupe_0->hide();
    u.imaLoupe_1->hide();
    u.etiRappel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    u.etiRappel->setText(p_.messages(u"Base/34"));
    u.etiRappel2->clear();
    u.etiRappel2->setToolTip(QString());
    u.etiRappel2->setEnabled(false);
    u.etiRappel2->setAutoFillBackground(true);
    u.etiNum->clear();
    mnuModif_->setVisible(false);
    u.cmdAjout->setFocus();
    peintFond(true);
    memo_->ferme();
}

void frmMain::demandeEffacement(bool parClavier)
{
    const EtatNavigation& nav = p_.navigation;
    if (p_.nbRappels() == 0 || nav.indexAffiche < 1)
        return;
    fermeSeptJours();
    if (p_.options.confirmerSuppressions) {
        edition_->ouvreEfface();
        return;
    }
    if (parClavier) {
        const QString texte =
            Edition::questionEffacement(p_.messages, p_.locale, nav.dateAffichee, nav.texteTrouve);
        if (!p_.plateforme.dialogues.question(texte, p_.messages(u"Config/8"),
                                              Dialogues::Icone::Question, true))
            return;
    }
    effaceRappelAffiche();
}

void frmMain::effaceRappelAffiche()
{
    if (!p_.rappels)
        return;
    p_.navigation.rappelsModifies = true;
    if (!p_.rappels->effaceRappelAffiche(p_.navigation.indexAffiche))
        return;
    if (p_.nbRappels() == 0) {
        etatSansRappel();
        return;
    }
    activeFenetrePrincipale(true);
    ui_->cmdMask->setFocus();
    rafraichitRappels();
}

void frmMain::modifieRappelEncadre()
{
    if (p_.nbRappels() == 0)
        return;
    // The day and month as stored: a 29 February is framed on 1 March in a
    // common year, but it is the 29 February that is edited.
    const QList<Rappel> rappels = litRappels();
    const int i = p_.navigation.indexCadre - 1;
    if (i < 0 || i >= rappels.size())
        return;
    fermeSeptJours();
    edition_->ouvreEditCadre(rappels.at(i).jour, rappels.at(i).mois);
}

void frmMain::montreMenuContextuel(const QPoint& position)
{
    if (p_.nbRappels() == 0)
        return;
    mnuModif_->setVisible(true);
    mnuContextuel_->popup(position);
}

// --- Hiding, tray, standby ----------------------------------------------

void frmMain::cmdMask_Click()
{
    // Without a notification area a hidden window could not be reached again.
    if (p_.options.minimiserAuLieuDeMasquer || !p_.plateforme.icone.zoneDisponible()) {
        showMinimized();
        return;
    }
    hide();
    fermeSeptJours();
    mnuAffiche_->setText(p_.messages(u"Tooltip/1"));
    p_.fenetreMasquee = true;
}

void frmMain::mnuAffiche_Click()
{
    if (p_.fenetreMasquee) {
        montreFenetre();
        return;
    }
    cmdMask_Click();
    p_.fenetreMasquee = true;
}

void frmMain::montreFenetre()
{
    mnuAffiche_->setText(p_.messages(u"Base/11"));
    p_.fenetreMasquee = false;
    showNormal();
    raise();
    activateWindow();
}

void frmMain::lanceVeille()
{
    p_.plateforme.shell.lanceEconomiseurEcran();
}

// --- Events -------------------------------------------------------------

bool frmMain::toucheFenetre(QKeyEvent* touche)
{
    const Qt::KeyboardModifiers mods = touche->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool maj = mods.testFlag(Qt::ShiftModifier);
    const int cle = touche->key();
    if (ctrl && !maj) {
        if (cle == Qt::Key_Q) {
            close();
            return true;
        }
        if (cle == Qt::Key_Z && ui_->txtMemo->isVisible() && !p_.memoEfface.isEmpty()) {
            memo_->restaure();
            return true;
        }
    }
    if (ctrl && maj && cle == Qt::Key_F11) {
        lanceVeille();
        return true;
    }
    // The default and cancel buttons.
    if (cle == Qt::Key_Escape) {
        if (ui_->cmdMask->isEnabled())
            cmdMask_Click();
        return true;
    }
    if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == ui_->txtMemo || ClicClavier::estClicable(focus))
            return false;
        if (auto* bouton = qobject_cast<QPushButton*>(focus))
            bouton->click();
        else if (ui_->cmdRefresh->isEnabled())
            ui_->cmdRefresh->click();
        return true;
    }
    if (p_.memoOuvert)
        return false;
    const bool avecRappels = p_.nbRappels() > 0;
    switch (cle) {
    case Qt::Key_PageUp:
        if (avecRappels)
            cmdNext_Click();
        return true;
    case Qt::Key_PageDown:
        if (avecRappels)
            cmdPrev_Click();
        return true;
    case Qt::Key_Home:
        if (avecRappels)
            cmdRefresh_Click();
        return true;
    case Qt::Key_Delete:
        demandeEffacement(true);
        return true;
    case Qt::Key_F1:
        ::ouvreAide(p_);
        return true;
    case Qt::Key_F2:
        modifieRappelEncadre();
        return true;
    default:
        return false;
    }
}

bool frmMain::eventFilter(QObject* objet, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w->window() == this && w->isEnabled())
            return toucheFenetre(static_cast<QKeyEvent*>(event));
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (objet == ui_->etiRappel2) {
            demandeEffacement(false);
            return true;
        }
        if (objet == ui_->etiDate) {
            config_->basculeSaint();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (objet == ui_->etiX) {
            p_.memoEfface.clear();
            memo_->ferme();
            return true;
        }
        if (objet == ui_->etiSaint) {
            ouvreListeSaints();
            return true;
        }
        if (objet == ui_->etiRond) {
            alarme_->fin();
            return true;
        }
        if (objet == ui_->picLune) {
            lune_->ouvre();
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (objet == ui_->txtMemo)
            ui_->txtMemo->moveCursor(QTextCursor::End);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objet, event);
}

void frmMain::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        QWidget* sous = childAt(event->position().toPoint());
        if (!sous || sous == ui_->etiNext || sous == ui_->etiRappel || sous == ui_->etiRappel2)
            montreMenuContextuel(event->globalPosition().toPoint());
    }
    QWidget::mousePressEvent(event);
}

void frmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        fermeSeptJours();
    QWidget::changeEvent(event);
}

void frmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeFenetre();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    timDate_.stop();
    attenteRechargement_.stop();
    p_.plateforme.icone.retire();
    dechargeProgramme(p_);
    event->accept();
    Q_EMIT finDuProgramme();
}

// --- What other subsystems bring ----------------------------------------

void frmMain::afficheSaint()
{
    // Always run: it also finds this year's movable dates for the other views.
    const Saints saints(p_.chemins, p_.langue, p_.messages, p_.regional, p_.locale);
    const LigneSaint ligne =
        saints.affichageSaintsEtDatesDiverses(p_.dateDuJour, p_.fetesAnneeCourante);
    // Some days name several saints: the line shrinks, then ends early, but
    // always starts with the first name.
    texteSaint_ = ligne.legende;
    ajustePoliceOuCoupe(*ui_->etiSaint, texteSaint_, kTaillePoliceSaint, kTaillePoliceMini);
    ui_->etiSaint->setToolTip(ligne.infobulle);
}

void frmMain::ouvreListeSaints()
{
    const Saints saints(p_.chemins, p_.langue, p_.messages, p_.regional, p_.locale);
    saints.afficheFetesProches(p_.plateforme.horloge.aujourdhui(), p_.plateforme.dialogues);
}

QDate frmMain::dateChangementHeure() const
{
    return p_.fetesAnneeCourante.changementHeure;
}

void frmMain::ouvreApropos()
{
    fermeSeptJours();
    (new frmApropos(p_, *this, frameGeometry()))->ouvre();
}

void frmMain::fenetrePrincipaleRendue()
{
    activeFenetrePrincipale(true);
    regleCmdRefresh();
    for (IconeSurvol* i : std::as_const(icones_))
        i->montreNormale();
    if (isVisible())
        activateWindow();
    if (p_.nbRappels() == 0)
        etatSansRappel();
}

void frmMain::ouvreFerie()
{
    fermeSeptJours();
    auto* ferie = new frmFerie(p_, *this);
    // The icon the pointer was over when clicked.
    connect(ferie, &QDialog::finished, ui_->imaFerie_0, &IconeSurvol::montreNormale);
    ferie->ouvre();
}

void frmMain::fermeFenetresRappels()
{
    edition_->ferme();
    vues_->fermePourRechargement();
    import_->ferme();
}

// --- What the dialogs ask of the window ---------------------------------

void frmMain::ouvreAide()
{
    ::ouvreAide(p_);
}

void frmMain::afficheCompteur()
{
    ui_->etiNum->setText(NavigationRappels::texteNumero(1, p_.nbRappels()));
}

void frmMain::montreMnuModif(bool visible)
{
    mnuModif_->setVisible(visible);
}

void frmMain::regleCmdRefresh()
{
    p_.navigation.cmdRefreshActif = p_.navigation.positionNavigation != 0;
    ui_->cmdRefresh->setEnabled(p_.navigation.cmdRefreshActif);
}

QRect frmMain::geometriePrincipale() const
{
    return frameGeometry();
}

void frmMain::fermeSeptJours()
{
    vues_->fermeSeptJours();
}

bool frmMain::septJoursOuvert() const
{
    return vues_->septJoursOuvert();
}
