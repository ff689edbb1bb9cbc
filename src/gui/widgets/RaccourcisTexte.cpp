// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RaccourcisTexte.h"

#include "editing/Edition.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The digit 1 to 5 of the key, 0 for another key. The main row counts by
// its place too, so that Ctrl+1 works on layouts where that key types "&".
int chiffreTouche(const QKeyEvent& e)
{
    // The key codes of Key_0 to Key_9 are consecutive: Key_3 − Key_0 gives 3.
    if (e.key() >= Qt::Key_1 && e.key() <= Qt::Key_5)
        return e.key() - Qt::Key_0;
    const QString plateforme = QGuiApplication::platformName();
    // X and Wayland key codes of the main row's 1 to 5.
    constexpr quint32 kCode1 = 10;
    // Native codes 10 to 14 are the main row's keys: code 12 gives 3. On other platforms, a key
    // that types a symbol gives 0.
    if ((plateforme == u"xcb" || plateforme.startsWith(u"wayland")) &&
        e.nativeScanCode() >= kCode1 && e.nativeScanCode() < kCode1 + 5)
        return int(e.nativeScanCode() - kCode1) + 1;
    return 0;
}

bool estEntree(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

} // namespace

// The texts are kept as references, so the list and the string passed in must outlive the filter.
// The filter is a child of the box.
RaccourcisTexte::RaccourcisTexte(QWidget* boite, const QStringList& textesIcones,
                                 const QString& texteRepete, QAbstractButton* boutonDefaut)
    : QObject(boite), boite_(boite), textesIcones_(textesIcones), texteRepete_(texteRepete),
      boutonDefaut_(boutonDefaut)
{
    boite->installEventFilter(this);
}

void RaccourcisTexte::remplaceTexte(QWidget* boite, const QString& texte)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(boite)) {
        p->setPlainText(texte);
        // The caret moves to the end after the content is replaced.
        p->moveCursor(QTextCursor::End);
    } else if (auto* t = qobject_cast<QTextEdit*>(boite)) {
        t->setPlainText(texte);
        t->moveCursor(QTextCursor::End);
    } else if (auto* l = qobject_cast<QLineEdit*>(boite)) {
        l->setText(texte);
        // The caret goes to the end without selecting anything.
        l->end(false);
    }
}

bool RaccourcisTexte::eventFilter(QObject* objet, QEvent* event)
{
    if (objet != boite_ || event->type() != QEvent::KeyPress)
        return false;
    const auto& e = static_cast<const QKeyEvent&>(*event);
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    // Only Ctrl alone, keypad or not. When texteRaccourci returns no text (a digit 0 included),
    // the key goes on to the checks below.
    if (mods == Qt::ControlModifier) {
        if (const auto texte =
                Edition::texteRaccourci(chiffreTouche(e), textesIcones_, texteRepete_)) {
            remplaceTexte(boite_, *texte);
            return true;
        }
    }
    if (boutonDefaut_ && estEntree(e)) {
        if (mods == Qt::NoModifier) {
            if (boutonDefaut_->isEnabled())
                boutonDefaut_->click();
            // Enter is taken even when the default button is disabled, so it never breaks the
            // line.
            return true;
        }
        if (mods == Qt::ControlModifier || mods == Qt::ShiftModifier) {
            // A QLineEdit has no line break: the key is still taken and nothing is inserted.
            if (auto* p = qobject_cast<QPlainTextEdit*>(boite_))
                p->insertPlainText(QStringLiteral("\n"));
            else if (auto* t = qobject_cast<QTextEdit*>(boite_))
                t->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    // Every other key goes on to the box.
    return false;
}
