// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTime.h"

#include "alarm/RegleAlarme.h"
#include "gui/help/Aide.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/Twips.h"
#include "platform/Horloge.h"
#include "platform/real/PremierPlan.h"
#include "shell/Programme.h"
#include "ui_frmTime.h"

#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>

namespace {

// One line of text. A late alarm doubles the height in the constructor, e.g. 1050 instead of 525
// before twips() converts it.
constexpr int kLargeur = 4905;
constexpr int kHauteur = 525;
// Text colour 1: a black the skins never use.
const QColor kTexte(1, 0, 0);

QString heureMinute(QTime t)
{
    // "hh:mm" is the two-digit 24-hour form, e.g. 07:05.
    return t.toString(QStringLiteral("hh:mm"));
}

} // namespace

frmTime::frmTime(Programme& programme, const QDateTime& prevue, bool enRetard, QWidget* parent)
    : QDialog(parent), p_(programme), ui_(std::make_unique<Ui::frmTime>()), prevue_(prevue),
      enRetard_(enRetard)
{
    ui_->setupUi(this);
    // Closing deletes the window. ControleAlarme creates it and keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    // Title and close box only: no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A late alarm says both times, on two lines.
    const int hauteur = enRetard_ ? 2 * kHauteur : kHauteur;
    setFixedSize(twips(kLargeur, *this), twips(hauteur, *this));
    // The label covers the whole client area, so a left click anywhere in it reaches eventFilter
    // and closes the window.
    ui_->eti->setGeometry(rect());
    setWindowTitle(p_.messages(u"Msg/11"));
    ui_->eti->installEventFilter(this);
    ClicClavier::rendsClicable(ui_->eti);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { ouvreAide(p_); });
    // The text and light colours are set before opening. Both timers start only in ouvre().
    afficheHeure();
    peint(true);
    // The time is refreshed every 10 s; a blink step comes every 500 ms.
    timHeure_.setInterval(10000);
    connect(&timHeure_, &QTimer::timeout, this, &frmTime::afficheHeure);
    timClignote_.setInterval(500);
    connect(&timClignote_, &QTimer::timeout, this, &frmTime::timClignote_Timer);
}

frmTime::~frmTime() = default;

void frmTime::ouvre()
{
    show();
    // Centred after show() on its screen's available area, using the frame size of the shown
    // window.
    if (const QScreen* ecran = screen()) {
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
    fenetreAuPremierPlan(*this, 1);
    raise();
    activateWindow();
    timHeure_.start();
    timClignote_.start();
}

void frmTime::afficheHeure()
{
    const Messages& m = p_.messages;
    // "%%" in the message becomes the present time, followed by a space. When late, the
    // planned-time line comes first, then a newline. The accessible name is trimmed of those
    // spaces.
    QString texte =
        m(u"Alarme/1")
            .replace(QStringLiteral("%%"), heureMinute(p_.plateforme.horloge.maintenant().time())) +
        u' ';
    if (enRetard_)
        texte = m(u"Nuvaldo/80").replace(QStringLiteral("%%"), heureMinute(prevue_.time())) + u' ' +
                u'\n' + texte;
    ui_->eti->setText(texte);
    ui_->eti->setAccessibleName(texte.trimmed());
}

void frmTime::peint(bool clair)
{
    const JeuCouleurs& c = p_.couleurs;
    // Light: background colour with kTexte for the text. Dark: the skin's text colour becomes the
    // background and the info colour the text.
    peintCouleur(this, QPalette::Window, clair ? c.couleurFond : c.couleurTexte);
    if (clair) {
        QPalette pal = ui_->eti->palette();
        pal.setColor(QPalette::WindowText, kTexte);
        ui_->eti->setPalette(pal);
    } else {
        peintCouleur(ui_->eti, QPalette::WindowText, c.couleurInfo);
    }
}

void frmTime::timClignote_Timer()
{
    // Ticks 1 to 60 alternate: odd ones are light, even ones dark. Tick 61 exceeds kPas - 1, so
    // the counter resets, the timer stops and the window stays light. That is about 30 s at 500
    // ms.
    ++compteur_;
    if (compteur_ > kPas - 1) {
        compteur_ = 0;
        timClignote_.stop();
        peint(true);
        return;
    }
    peint(compteur_ % 2 == 1);
}

bool frmTime::eventFilter(QObject* objet, QEvent* event)
{
    // Only a left-button release on the label closes the window; everything else goes to the base
    // filter.
    if (objet == ui_->eti && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        close();
        return true;
    }
    return QDialog::eventFilter(objet, event);
}
