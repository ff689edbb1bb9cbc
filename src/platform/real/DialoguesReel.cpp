// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialoguesReel.h"

#include "core/Contexte.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace {

// Maps the box kinds to Qt's icons; Aucune, and any value outside the enum, falls through to no
// icon.
QMessageBox::Icon icone(Dialogues::Icone i)
{
    switch (i) {
    case Dialogues::Icone::Information:
        return QMessageBox::Information;
    case Dialogues::Icone::Question:
        return QMessageBox::Question;
    case Dialogues::Icone::Avertissement:
        return QMessageBox::Warning;
    case Dialogues::Icone::Critique:
        return QMessageBox::Critical;
    case Dialogues::Icone::Aucune:
        break;
    }
    return QMessageBox::NoIcon;
}

// An empty title stands for the title in Appli::titre.
QString titreOuAppli(const QString& titre)
{
    return titre.isEmpty() ? Appli::titre : titre;
}

// A window the user works in: not a box, a menu or a tooltip.
bool estFenetreDeTravail(const QWidget* w)
{
    // Message boxes are windows too; skipping them keeps a box from becoming the parent of the
    // next one.
    if (!w->isWindow() || qobject_cast<const QMessageBox*>(w))
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

} // namespace

DialoguesReel::DialoguesReel()
{
    // Watching the whole application lets every window's activation pass through eventFilter.
    qApp->installEventFilter(this);
}

bool DialoguesReel::eventFilter(QObject* objet, QEvent* event)
{
    // Only activations count; demandeur_ is a QPointer, so it becomes null when that window is
    // deleted.
    if (event->type() == QEvent::WindowActivate && objet->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objet);
        if (estFenetreDeTravail(w))
            demandeur_ = w;
    }
    return QObject::eventFilter(objet, event);
}

QWidget* DialoguesReel::demandeur() const
{
    // A hidden window would hide its box with it on some desktops.
    if (demandeur_ && demandeur_->isVisible() && !demandeur_->isMinimized())
        return demandeur_;
    // With no usable window the box opens without a parent.
    return nullptr;
}

void DialoguesReel::message(const QString& texte, const QString& titre, Icone i)
{
    // Held for the whole exec(), so boiteOuverte() stays true while the box waits for its answer.
    const Ouverture ouverte(*this);
    QMessageBox boite(icone(i), titreOuAppli(titre), texte, QMessageBox::Ok, demandeur());
    // Texts carry reminders and file names as typed, never markup.
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

bool DialoguesReel::question(const QString& texte, const QString& titre, Icone i, bool ouiParDefaut)
{
    const Ouverture ouverte(*this);
    QMessageBox boite(icone(i), titreOuAppli(titre), texte, QMessageBox::Yes | QMessageBox::No,
                      demandeur());
    boite.setDefaultButton(ouiParDefaut ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the box answers No, whichever button is the default.
    boite.setEscapeButton(QMessageBox::No);
    boite.setTextFormat(Qt::PlainText);
    return boite.exec() == QMessageBox::Yes;
}
