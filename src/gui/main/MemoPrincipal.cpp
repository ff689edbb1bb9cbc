// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoPrincipal.h"

#include "platform/Dialogues.h"
#include "prefs/Memo.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

#include <QSignalBlocker>

MemoPrincipal::MemoPrincipal(Programme& programme, QWidget& fenetre, Ui::frmMain& ui)
    : p_(programme), fenetre_(fenetre), ui_(ui)
{
}

void MemoPrincipal::ouvre()
{
    // Read elsewhere in the shared state to know the memo is over the list.
    p_.memoOuvert = true;
    ui_.imaMemo_0->hide();
    ui_.etiX->show();
    // Read from the preferences at each opening, so the box shows what is stored.
    p_.texteMemo = Memo::litMemo(p_.prefs);
    // The count is of the stored form, as in `modifie`.
    ui_.etiNbCarac->setText(QString::number(p_.texteMemo.size()));
    ui_.etiNbCarac->show();
    ui_.imaEfface->setVisible(!p_.texteMemo.isEmpty());
    // The flag makes `modifie` return at once, so loading the text does not write it back or count
    // it again.
    p_.evenementsSuspendus = true;
    ui_.txtMemo->setPlainText(Memo::versAffichage(p_.texteMemo));
    p_.evenementsSuspendus = false;
    ui_.txtMemo->show();
    ui_.txtMemo->setFocus();
}

void MemoPrincipal::ferme()
{
    p_.memoOuvert = false;
    // The memo icon comes back only while the window is enabled.
    ui_.imaMemo_0->setVisible(fenetre_.isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(ui_.imaEfface), static_cast<QWidget*>(ui_.etiX),
                       static_cast<QWidget*>(ui_.txtMemo), static_cast<QWidget*>(ui_.etiNbCarac)})
        w->hide();
}

void MemoPrincipal::regleDemarrage()
{
    // Closed first, so the memo stays closed unless every condition below holds.
    ferme();
    if (p_.navigation.nbLignesDuJour == 0 && p_.nbRappels() > 0 && p_.options.memoSiAucunRappel &&
        Memo::memoNonVide(p_.prefs))
        ouvre();
}

void MemoPrincipal::modifie()
{
    if (p_.evenementsSuspendus)
        return;
    QPlainTextEdit* boite = ui_.txtMemo;
    // Converted to the stored form before counting and checking, so the limit applies to what is
    // written.
    const QString texte = Memo::versStockage(boite->toPlainText());
    ui_.etiNbCarac->setText(QString::number(texte.size()));
    const qsizetype admis = Memo::longueurAdmise(texte);
    // For example, with 520 stored characters and 500 allowed, only the first 500 are put back in
    // the box.
    if (admis < texte.size()) {
        {
            // The blocker stops the box's signals while it is refilled. The explicit call after it
            // then counts and stores the shortened text once.
            const QSignalBlocker bloque(boite);
            boite->setPlainText(Memo::versAffichage(texte.left(admis)));
        }
        modifie();
        // The refill put the cursor at the start; it is moved to the end of the kept text.
        boite->moveCursor(QTextCursor::End);
        p_.plateforme.dialogues.message(Memo::texteTropLong(p_.messages),
                                        Memo::titreTropLong(p_.messages), Dialogues::Icone::Aucune);
        return;
    }
    p_.texteMemo = texte;
    Memo::ecritMemo(p_.prefs, texte);
    // The erase icon is shown only while there is text.
    ui_.imaEfface->setVisible(!texte.isEmpty());
}

void MemoPrincipal::efface()
{
    // A question is asked only when the options want deletions confirmed; a refusal leaves the
    // text as it is.
    if (p_.options.confirmerSuppressions &&
        !p_.plateforme.dialogues.question(Memo::texteEfface(p_.messages),
                                          Memo::titreEfface(p_.messages),
                                          Dialogues::Icone::Question, true))
        return;
    // Kept so that `restaure` can put it back.
    p_.memoEfface = ui_.txtMemo->toPlainText();
    ui_.txtMemo->clear();
}

void MemoPrincipal::restaure()
{
    // Putting the text back goes through the box like typing, with the cursor at its end.
    ui_.txtMemo->setPlainText(p_.memoEfface);
    ui_.txtMemo->moveCursor(QTextCursor::End);
}
