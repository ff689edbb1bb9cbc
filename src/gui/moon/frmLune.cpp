// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmLune.h"

#include "DessinLune.h"
#include "core/HoteDialogue.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/Dialogue.h"
#include "gui/widgets/Images.h"
#include "i18n/Messages.h"
#include "moon/FenetreLune.h"
#include "shell/Programme.h"
#include "ui_frmLune.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The same width as the drawn band, so dessineBigLune fills the window edge to edge.
constexpr int kLargeur = kLargeurFenetreLune;
constexpr int kHauteur = 7725;
const QColor kBleuNuit(0x00, 0x00, 0x40);
const QColor kJaunePale(0xfc, 0xe9, 0x63);
} // namespace

frmLune::frmLune(Programme& programme, HoteDialogue& hote, QPoint coin, QWidget* parent)
    : QDialog(parent), p_(programme), hote_(hote), ui_(std::make_unique<Ui::frmLune>()),
      lune_(programme.plateforme.horloge, programme.messages, programme.regional, programme.locale,
            programme.options)
{
    ui_->setupUi(this);
    // Fixes the size in twips and routes the help request to the host window.
    prepareDialogue(this, kLargeur, kHauteur, [this] { hote_.ouvreAide(); });
    setWindowIcon(Images::icone(p_.chemins.dossierAppli, QStringLiteral("lune")));
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &frmLune::reject);

    // Dark-blue window with pale-yellow text, matching the Moon drawn in paintEvent.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBleuNuit);
    palette.setColor(QPalette::WindowText, kJaunePale);
    setPalette(palette);
    ui_->cmdAnnule->setStyleSheet(QStringLiteral(
        "QPushButton { background: #fce963; color: #000040; border: 1px solid "
        "#000040; padding: 2px; } QPushButton:focus { border: 2px solid #ffffff; }"));
    // A click on a label but etiJourHeure is a click on the window.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != ui_->etiJourHeure)
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->etiJourHeure->setCursor(Qt::PointingHandCursor);
    ui_->etiJourHeure->installEventFilter(this);
    ClicClavier::rendsClicable(ui_->etiJourHeure);

    const Messages& m = p_.messages;
    setWindowTitle(m(u"Lune/1"));
    ui_->cmdAnnule->setText(m(u"Base/19"));
    // The UT time must be read before the position is computed. Every text below comes from
    // `lune_.position` as that computation left it.
    lune_.lireHeureUT();
    lune_.calculePositionLune();
    const TextesFenetreLune t = textesFenetreLune(p_.lune, m, p_.locale);
    ui_->etiPhase->setText(t.etiPhase);
    ui_->etiTxt->setText(t.etiTxt);
    ui_->etiPL->setText(t.etiPL);
    ui_->etiNL->setText(t.etiNL);
    const PositionLune& pos = lune_.position;
    ui_->etiJourHeure->setText(pos.texteJourHeure);
    ui_->etiPh->setText(pos.textePhase);
    ui_->etiEl->setText(pos.texteElongation);
    ui_->etiDist->setText(pos.texteDistance);
    ui_->etiLong->setText(pos.texteLongitude);
    ui_->etiLat->setText(pos.texteLatitude);
    ui_->etiPar->setText(pos.texteParallaxe);
    ui_->etiAsdr->setText(pos.texteAscensionDroite);
    ui_->etiDecl->setText(pos.texteDeclinaison);
    // The five detail figures stay hidden until etiJourHeure is clicked.
    for (QWidget* w : details())
        w->hide();
    move(coin);
}

frmLune::~frmLune() = default;

QList<QWidget*> frmLune::details() const
{
    return {ui_->etiLong, ui_->etiLat, ui_->etiPar, ui_->etiAsdr, ui_->etiDecl};
}

void frmLune::ouvre()
{
    // The main window is made busy before the dialog shows; reject hands it back through
    // fenetrePrincipaleRendue.
    hote_.activeFenetrePrincipale(false);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    ui_->cmdAnnule->setFocus();
}

void frmLune::reject()
{
    // The base close runs first, then the main window gets its state back.
    QDialog::reject();
    hote_.fenetrePrincipaleRendue();
}

void frmLune::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter peintre(this);
    // The whole window is filled first, since the drawn band stops at 3750 twips. The scale
    // converts twips to pixels by measuring 1500 twips, so rounding a single twip does not skew
    // it. `pourcentageEclaire` / 100 gives the 0–1 fraction that dessineFormeLune expects.
    peintre.fillRect(rect(), kBleuNuit);
    peintre.setRenderHint(QPainter::Antialiasing);
    const qreal echelle = twips(1500, *this) / 1500.0;
    peintre.scale(echelle, echelle);
    dessineBigLune(peintre, lune_.position.pourcentageEclaire / 100, lune_.position.estALEst);
}

void frmLune::mousePressEvent(QMouseEvent* event)
{
    // A left click anywhere on the window, labels included, closes it. Other buttons go to the
    // base handler.
    if (event->button() == Qt::LeftButton) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool frmLune::eventFilter(QObject* objet, QEvent* event)
{
    // Returning true consumes the press, so it does not also close the window. The details then
    // stay shown until the window closes.
    if (objet == ui_->etiJourHeure && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (QWidget* w : details())
            w->show();
        return true;
    }
    return QDialog::eventFilter(objet, event);
}
