// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClicClavier.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace {

// Name of the dynamic property that marks a control as already made clicable. rendsClicable sets
// it and estClicable reads it, so a second call on the same control adds no second filter.
constexpr char kPropriete[] = "nuvaldoClicClavier";

// Event filter owned by its control (the control is its QObject parent). It turns the keys into
// mouse clicks and draws the focus frame.
class Clavier : public QObject
{
public:
    explicit Clavier(QWidget* controle) : QObject(controle), controle_(controle) {}

    bool eventFilter(QObject* objet, QEvent* event) override
    {
        // Events of any other object pass through untouched.
        if (objet != controle_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return touche(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A repaint on each focus change makes peint draw the frame or leave it off.
            controle_->update();
            return false;
        case QEvent::Paint:
            return peint(event);
        case QEvent::ContextMenu:
            // Some desktops send it after the menu key, which has been answered.
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        default:
            return false;
        }
    }

private:
    bool touche(const QKeyEvent& touche)
    {
        // The keypad flag is dropped, so Enter on the numeric pad counts as Enter with no
        // modifier.
        const Qt::KeyboardModifiers mods = touche.modifiers() & ~Qt::KeypadModifier;
        const int cle = touche.key();
        if (mods == Qt::NoModifier &&
            (cle == Qt::Key_Space || cle == Qt::Key_Return || cle == Qt::Key_Enter)) {
            // Returning true keeps the key from the control itself and from the window's default
            // button.
            clic(Qt::LeftButton);
            return true;
        }
        if ((mods == Qt::NoModifier && cle == Qt::Key_Menu) ||
            (mods == Qt::ShiftModifier && cle == Qt::Key_F10)) {
            clic(Qt::RightButton);
            return true;
        }
        return false;
    }

    void clic(Qt::MouseButton bouton)
    {
        // QMouseEvent needs both the local and the global position. The centre of the control
        // stands in for the pointer.
        const QPointF centre = QRectF(controle_->rect()).center();
        const QPointF ecran = controle_->mapToGlobal(centre);
        // The widget may close its window on the press: watch it go.
        const QPointer<QWidget> controle(controle_);
        // The press lists `bouton` as held; the release below lists no button held.
        QMouseEvent appui(QEvent::MouseButtonPress, centre, ecran, bouton, bouton, Qt::NoModifier);
        QApplication::sendEvent(controle_, &appui);
        // A press that destroyed the control nulls the QPointer, and then no release is sent.
        if (!controle)
            return;
        QMouseEvent relache(QEvent::MouseButtonRelease, centre, ecran, bouton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(controle_, &relache);
    }

    // The control paints itself first, then the focus frame goes over it.
    bool peint(QEvent* event)
    {
        // The sendEvent below comes back through this filter. peinture_ lets that nested event
        // pass to the control instead of recursing. Without focus nothing is drawn over the
        // control.
        if (peinture_ || !controle_->hasFocus())
            return false;
        peinture_ = true;
        QApplication::sendEvent(controle_, event);
        peinture_ = false;
        // The painter opens only after the control's own painting has finished.
        QPainter peintre(controle_);
        QStyleOptionFocusRect option;
        option.initFrom(controle_);
        // Only Tab brings the focus here: the frame shows as after a key.
        option.state |= QStyle::State_KeyboardFocusChange;
        option.rect = controle_->rect().adjusted(1, 1, -1, -1);
        controle_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &peintre, controle_);
        // True stops the control from painting the same event a second time, over the frame.
        return true;
    }

    QWidget* controle_;
    bool peinture_ = false;
};

} // namespace

namespace ClicClavier {

void rendsClicable(QWidget* controle)
{
    if (estClicable(controle))
        return;
    controle->setProperty(kPropriete, true);
    // TabFocus: the keyboard reaches the control, and a click gives it no focus.
    controle->setFocusPolicy(Qt::TabFocus);
    controle->installEventFilter(new Clavier(controle));
}

bool estClicable(const QWidget* controle)
{
    return controle && controle->property(kPropriete).toBool();
}

void ordreTabulation(std::initializer_list<QWidget*> controles)
{
    // Each neighbouring pair is chained: {a, b, c} gives setTabOrder(a, b), then setTabOrder(b,
    // c). With fewer than two controls nothing is set.
    QWidget* precedent = nullptr;
    for (QWidget* controle : controles) {
        if (precedent)
            QWidget::setTabOrder(precedent, controle);
        precedent = controle;
    }
}

} // namespace ClicClavier
