/*
 * Builds and fills the main window from the shared Programme state, which it holds by reference.
 * The constructor only sets up the designer form and connects the end button and Ctrl+Q to close.
 * charge must then be called: it runs the program start-up and, only when that reports Pret,
 * sizes, places, labels, lays out, colours and dates the window in that order. Each later show
 * places the window again at the top-right corner of its screen. Closing removes the notification
 * icon and unloads the program before the event is accepted.
 */
#include "frmMain.h"

#include "Twips.h"
#include "prefs/PaletteApparence.h"
#include "shell/Demarrage.h"
#include "shell/FichiersDonnees.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

#include "platform/Horloge.h"
#include "platform/IconeNotification.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>

namespace {
// Fixed window size in twips; at 96 dpi, 5145 by 8100 gives 343 by 540 pixels.
constexpr int kLargeur = 5145;
constexpr int kHauteur = 8100;

// Changes one colour role on a copy of the widget's palette and sets the copy back, so the
// widget's other roles keep their values.
void peint(QWidget* w, QPalette::ColorRole role, const QColor& couleur)
{
    QPalette pal = w->palette();
    pal.setColor(role, couleur);
    w->setPalette(pal);
}
} // namespace

frmMain::frmMain(Programme& programme, QWidget* parent)
    : QWidget(parent), p_(programme), ui_(std::make_unique<Ui::frmMain>())
{
    ui_->setupUi(this);
    // CustomizeWindowHint drops the default decorations, leaving only the title and close button:
    // no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    connect(ui_->cmdFin, &QPushButton::clicked, this, &QWidget::close);
    auto* quitter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quitter, &QShortcut::activated, this, &QWidget::close);
}

frmMain::~frmMain() = default;

bool frmMain::charge()
{
    // Any outcome but Pret returns here, before the window is sized or filled, so the caller can
    // end the process at once.
    if (chargeProgramme(p_) != IssueChargement::Pret)
        return false;
    setWindowTitle(Appli::titreFenetre());
    // The size is set before placeFenetre, which reads the width to put the window against the
    // screen's right edge.
    setFixedSize(twips(kLargeur, *this), twips(kHauteur, *this));
    placeFenetre();
    appliqueTextes();
    disposeSaint();
    peintApparence();
    afficheDateTitre();
    return true;
}

void frmMain::appliqueTextes()
{
    const Messages& m = p_.messages;
    // Controls this window does not have yet are passed over.
    for (const TexteControle& t : textesFenetrePrincipale(m, p_.langue.estFrancais)) {
        QWidget* w = findChild<QWidget*>(t.controle);
        if (!w)
            continue;
        // Every entry that is not a tooltip goes through the generic "text" property, so it shows
        // only on widgets that have one.
        if (t.propriete == TexteControle::Propriete::Infobulle)
            w->setToolTip(t.texte);
        else
            w->setProperty("text", t.texte);
    }
    ui_->cmdMask->setText(p_.options.minimiserAuLieuDeMasquer ? m(u"Base/26") : m(u"Base/11"));
    ui_->etiLang->setText(u' ' + p_.langue.langueSysteme + u' ');
    ui_->Label1->setText(p_.langue.nomLangue);
    ui_->Label2->setText(p_.nomApparence);
    ui_->etiNbCarac->setToolTip(u' ' + m(u"Memo/1") + u' ');
    ui_->etiAlarme->clear();
}

void frmMain::disposeSaint()
{
    const bool montre = !p_.options.masquerSaint;
    // Only the vertical positions change. With the saint line shown, etiToday moves to 840 twips
    // (56 px at 96 dpi) and etiRappel to 1200 with height 2175. When hidden, the values are 600,
    // 1000 and 2400.
    const int haut = ui_->etiToday->x();
    ui_->etiSaint->setVisible(montre);
    ui_->etiToday->move(haut, twips(montre ? 840 : 600, *this));
    ui_->etiRappel->setGeometry(ui_->etiRappel->x(), twips(montre ? 1200 : 1000, *this),
                                ui_->etiRappel->width(), twips(montre ? 2175 : 2400, *this));
}

void frmMain::peintApparence()
{
    const JeuCouleurs& c = p_.couleurs;
    const QPalette& systeme = palette();
    auto reelle = [&](CouleurApparence a) { return couleurReelle(a, systeme); };
    peint(this, QPalette::Window, reelle(c.couleurFond));
    peint(ui_->etiDate, QPalette::Window, reelle(c.couleurBandeauDate));
    // The date band shows its text in the window's background colour, on the band colour.
    peint(ui_->etiDate, QPalette::WindowText, reelle(c.couleurFond));
    peint(ui_->etiX, QPalette::Window, reelle(c.couleurInfo));
    peint(ui_->etiNbCarac, QPalette::Window, reelle(c.couleurInfo));
    peint(ui_->etiRappel, QPalette::Window, reelle(c.couleurChamps));
    peint(ui_->etiRappel2, QPalette::Window, reelle(c.couleurCadre));
    peint(ui_->txtMemo, QPalette::Base, reelle(c.couleurCadre));
    peint(ui_->etiNum, QPalette::WindowText, reelle(c.couleurTexte));
}

void frmMain::afficheDateTitre()
{
    // Today's date is stored in the shared state before it is formatted, so other readers of
    // p_.dateDuJour see the same day as the title.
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
    // Before the first show the frame is not known, so the client width stands in. Example: a
    // screen at x 0 and 1920 wide with width 343 puts the window at x 1577.
    const int largeur = isVisible() ? frameGeometry().width() : width();
    move(zone.x() + zone.width() - largeur, zone.y());
}

void frmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed again once shown, when frameGeometry includes the decorations.
    placeFenetre();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The icon is removed and the program unloaded before the close is accepted.
    p_.plateforme.icone.retire();
    dechargeProgramme(p_);
    event->accept();
}
