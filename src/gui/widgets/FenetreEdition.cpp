// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FenetreEdition.h"

#include "Images.h"

#include "Twips.h"
#include "core/HoteDialogue.h"
#include "editing/HoteEdition.h"
#include "i18n/Messages.h"

#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>

namespace FenetreEdition {

namespace {

// Filter that selects a QLineEdit's or QPlainTextEdit's whole content when it gets the focus. On
// any other widget it selects nothing.
class SelectionAuFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus, which would place the caret.
            QTimer::singleShot(0, objet, [objet] {
                if (auto* l = qobject_cast<QLineEdit*>(objet))
                    l->selectAll();
                else if (auto* p = qobject_cast<QPlainTextEdit*>(objet))
                    p->selectAll();
            });
        }
        // The box still gets the focus event and handles it itself.
        return false;
    }
};

} // namespace

void fixe(QWidget* fenetre, int largeur, int hauteur)
{
    fenetre->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    // twips turns the design size into pixels for this window.
    fenetre->setFixedSize(twips(largeur, *fenetre), twips(hauteur, *fenetre));
}

void aideF1(QWidget* fenetre, HoteEdition& hote)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenetre);
    // `hote` is captured by reference, so it must outlive the window.
    QObject::connect(f1, &QShortcut::activated, fenetre, [&hote] { hote.ouvreAide(); });
}

void dialogueModal(QDialog* fenetre, int largeur, int hauteur, HoteDialogue& hote)
{
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal: every other window of the program is blocked while it is open.
    fenetre->setWindowModality(Qt::ApplicationModal);
    fixe(fenetre, largeur, hauteur);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenetre);
    QObject::connect(f1, &QShortcut::activated, fenetre, [&hote] { hote.ouvreAide(); });
}

void selectionneAuFocus(QWidget* boite)
{
    // The filter is a child of the box and goes with it.
    boite->installEventFilter(new SelectionAuFocus(boite));
}

QPixmap imageIcone(const QWidget& fenetre, const QString& dossierAppli, int icone, bool survol)
{
    // Icons are counted from 0 and the files from 1: icon 0 gives "texte-1", icon 1 under the
    // pointer gives "texte-2-survol".
    const QString nom = QStringLiteral("texte-%1%2")
                            .arg(icone + 1)
                            .arg(survol ? QStringLiteral("-survol") : QString());
    return Images::image(dossierAppli, nom, 32, fenetre.devicePixelRatioF());
}

void titresJourMois(QLabel* etiJ, QLabel* etiM, const Messages& m, const QLocale& locale)
{
    // Uppercased by the locale's rules and padded with one space on each side.
    etiJ->setText(u' ' + locale.toUpper(m(u"Base/31")) + u' ');
    etiM->setText(u' ' + locale.toUpper(m(u"Base/32")) + u' ');
}

void nommeBoites(QWidget* jour, QWidget* mois, QWidget* texte, const Messages& m)
{
    // The accessible names use the same messages, without uppercase or padding.
    jour->setAccessibleName(m(u"Base/31"));
    mois->setAccessibleName(m(u"Base/32"));
    texte->setAccessibleName(m(u"Base/17"));
}

} // namespace FenetreEdition
