// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmMain.h"

#include "AlarmePrincipale.h"
#include "ApparencePrincipale.h"
#include "ClavierPrincipal.h"
#include "ConfigPrincipale.h"
#include "DispositionPrincipale.h"
#include "EditionPrincipale.h"
#include "IconePrincipale.h"
#include "ImportPrincipal.h"
#include "LunePrincipale.h"
#include "MemoPrincipal.h"
#include "NavigationPrincipale.h"
#include "SaintPrincipal.h"
#include "VuesPrincipales.h"
#include "backup/Sauvegarde.h"
#include "gui/about/frmApropos.h"
#include "gui/alarm/frmTime.h"
#include "gui/calendar/frmFerie.h"
#include "gui/help/Aide.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/IconeSurvol.h"
#include "gui/widgets/Images.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "shell/AnnonceDuJour.h"
#include "shell/Demarrage.h"
#include "shell/FichiersDonnees.h"
#include "shell/Minuterie.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/IconeNotification.h"
#include "platform/Notifications.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include <algorithm>
#include <utility>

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
constexpr qreal kTaillePoliceRappels = 9.75;
// How often a put-off reload looks whether the last dialog has closed.
constexpr int kAttenteRechargementMs = 100;
// A window never exposed (hidden at once, covered) still ends its start.
constexpr int kAttentePeintureMs = 2000;
} // namespace

frmMain::frmMain(Programme& programme, QWidget* parent)
    : QWidget(parent), p_(programme), ui_(std::make_unique<Ui::frmMain>())
{
    ui_->setupUi(this);
    memo_ = std::make_unique<MemoPrincipal>(p_, *this, *ui_);
    lune_ = std::make_unique<LunePrincipale>(p_, *this, *ui_);
    saint_ = std::make_unique<SaintPrincipal>(p_, *ui_);
    edition_ = std::make_unique<EditionPrincipale>(p_, *this, *ui_);
    vues_ = std::make_unique<VuesPrincipales>(p_, *this, *ui_);
    import_ = std::make_unique<ImportPrincipal>(p_, *this, *edition_);
    config_ = std::make_unique<ConfigPrincipale>(p_, *this, *ui_, *memo_, *lune_);
    navigation_ = std::make_unique<NavigationPrincipale>(p_, *this, *ui_, *memo_, *edition_);
    icone_ = std::make_unique<IconePrincipale>(p_, *this, *vues_);
    clavier_ = std::make_unique<ClavierPrincipal>(p_, *this, *ui_, *memo_, *navigation_);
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
    connecteControles();
    alarme_ = std::make_unique<AlarmePrincipale>(p_, *this, *ui_);
    p_.sauvegardeAutomatique = [this] { Sauvegarde::sauvegardeAuto(p_); };
    // A notification, or the icon's message in its place, brings the window back.
    p_.plateforme.notifications.actionChoisie = [this] { montreFenetre(); };
    connect(&p_.plateforme.icone, &IconeNotification::messageClique, this, &frmMain::montreFenetre);
    // The window sees the keys before its controls.
    qApp->installEventFilter(this);
}

frmMain::~frmMain()
{
    // The import window first, while every piece it may call is there.
    import_.reset();
    p_.plateforme.notifications.actionChoisie = nullptr;
}

void frmMain::connecteControles()
{
    Ui::frmMain& u = *ui_;
    connect(u.cmdFin, &QPushButton::clicked, this, &QWidget::close);
    connect(u.cmdMask, &QPushButton::clicked, this, &frmMain::cmdMask_Click);
    connect(u.cmdNext, &QPushButton::clicked, this, [this] { navigation_->suivant(); });
    connect(u.cmdPrev, &QPushButton::clicked, this, [this] { navigation_->precedent(); });
    connect(u.cmdRefresh, &QPushButton::clicked, this, [this] { navigation_->retour(); });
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
    // The first start paints the window before the 8-day list, the boxes
    // and the history; a reload shows everything at once, as before.
    finDemarrageEnAttente_ = !peinte_ && !p_.rechargementEnCours;
    const FinChargement fin =
        finDemarrageEnAttente_ ? FinChargement::Differee : FinChargement::Immediate;
    if (chargeProgramme(
            p_, [this] { remplitFenetre(); }, fin) != IssueChargement::Pret) {
        finDemarrageEnAttente_ = false;
        return false;
    }
    if (finDemarrageEnAttente_)
        QTimer::singleShot(kAttentePeintureMs, this, &frmMain::termineDemarrage);
    else
        timDate_.start();
    return true;
}

void frmMain::termineDemarrage()
{
    if (!std::exchange(finDemarrageEnAttente_, false))
        return;
    if (std::exchange(alerteDifferee_, false))
        navigation_->alerteSeptRappels();
    if (std::exchange(septJoursDiffere_, false))
        vues_->ouvreSeptJours();
    termineChargement(p_);
    timDate_.start();
    // The window and the list already stand: the notification comes last.
    annonce(std::exchange(rappelsDemarrage_, {}));
}

void frmMain::remplitFenetre()
{
    // The window as freshly loaded.
    setWindowTitle(Appli::titreFenetre());
    setWindowIcon(icone_->litIcone());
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
    saint_->affiche();
    // Without a reminder counted the file is not read again: one that could
    // not be read has said so once already.
    const QList<Rappel> rappels = p_.nbRappels() > 0 ? navigation_->litRappels() : QList<Rappel>();
    const bool differe = finDemarrageEnAttente_;
    if (p_.nbRappels() > 0)
        alerteDifferee_ = navigation_->afficheRappelsDuJour(rappels, differe);
    if (p_.options.afficherLune)
        lune_->affiche();
    if (p_.nbRappels() > 0) {
        navigation_->montreProchainRappel(rappels);
        // Where a search of the next reminder leaves it, not on the first
        // control: Enter at start would step back a reminder.
        ui_->cmdMask->setFocus();
        ui_->etiNum->setToolTip(infobulle(p_.messages(u"Base/27")));
        if (p_.options.afficher7Jours) {
            if (differe)
                septJoursDiffere_ = true;
            else
                vues_->ouvreSeptJours();
        }
    } else {
        etatSansRappel();
    }
    memo_->regleDemarrage();
    ui_->etiAlarme->clear();
    icone_->regleTexteAffiche();
    // After a reload: the alarm timer started again when an alarm is set.
    if (p_.rechargementEnCours)
        alarme_->relance();
    // At start and at each day change, once the window stands filled.
    if (differe)
        rappelsDemarrage_ = rappels;
    else
        QTimer::singleShot(0, this, [this, rappels] { annonce(rappels); });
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
    saint_->ajuste();
    navigation_->ajusteDateCadre();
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

void frmMain::annonceDuJour()
{
    annonce(p_.nbRappels() > 0 ? navigation_->litRappels() : QList<Rappel>());
}

void frmMain::annonce(const QList<Rappel>& rappels)
{
    annonceLaJournee(p_, rappels, [this](const QString& titre, const QString& corps) {
        return p_.plateforme.icone.afficheMessage(titre, corps);
    });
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
    icone_->affiche();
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
    // One reading of the clock a minute: each costs a look at the time zone.
    Horloge& horloge = p_.plateforme.horloge;
    QDateTime maintenant = horloge.maintenant();
    const Minuterie::DecisionTic d =
        Minuterie::decideTic(minutesDepuisLancement_, p_.dateDuJour, maintenant.date());
    if (d.recharger) {
        rechargeDesQuePossible();
        if (!timDate_.isActive())
            return;
        // A reload may have waited on a question.
        maintenant = horloge.maintenant();
    }
    Minuterie::signaleVie(p_, maintenant);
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

void frmMain::afficheRappelsDuJour()
{
    navigation_->afficheRappelsDuJour(navigation_->litRappels());
}

void frmMain::chercheProchainRappel()
{
    navigation_->chercheProchainRappel(navigation_->litRappels());
}

void frmMain::rafraichitRappels()
{
    navigation_->rafraichit();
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
    navigation_->montreMnuModif(false);
    u.cmdAjout->setFocus();
    peintFond(true);
    memo_->ferme();
}

void frmMain::effaceRappelAffiche()
{
    navigation_->effaceRappelAffiche();
}

// --- Hiding, tray, standby ----------------------------------------------

void frmMain::cmdMask_Click()
{
    icone_->masque();
}

void frmMain::lanceVeille()
{
    p_.plateforme.shell.lanceEconomiseurEcran();
}

// --- Events -------------------------------------------------------------

bool frmMain::eventFilter(QObject* objet, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w->window() == this && w->isEnabled())
            return clavier_->touche(static_cast<QKeyEvent*>(event));
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (objet == ui_->etiRappel2) {
            navigation_->demandeEffacement(false);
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
            saint_->ouvreListe();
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
            navigation_->montreMenuContextuel(event->globalPosition().toPoint());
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

void frmMain::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Queued: the painted window reaches the screen before the rest is built.
    if (!std::exchange(peinte_, true) && finDemarrageEnAttente_)
        QMetaObject::invokeMethod(this, &frmMain::termineDemarrage, Qt::QueuedConnection);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    finDemarrageEnAttente_ = false;
    timDate_.stop();
    attenteRechargement_.stop();
    p_.plateforme.icone.retire();
    dechargeProgramme(p_);
    event->accept();
    Q_EMIT finDuProgramme();
}

// --- What other subsystems bring ----------------------------------------

void frmMain::ouvreApropos()
{
    fermeSeptJours();
    (new frmApropos(p_, *this, frameGeometry()))->ouvre();
}

void frmMain::montreFenetre()
{
    icone_->montreFenetre();
}

void frmMain::montreIconesNormales()
{
    for (IconeSurvol* i : std::as_const(icones_))
        i->montreNormale();
}

void frmMain::fenetrePrincipaleRendue()
{
    activeFenetrePrincipale(true);
    regleCmdRefresh();
    montreIconesNormales();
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
    navigation_->afficheCompteur();
}

void frmMain::montreMnuModif(bool visible)
{
    navigation_->montreMnuModif(visible);
}

void frmMain::regleCmdRefresh()
{
    navigation_->regleCmdRefresh();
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
