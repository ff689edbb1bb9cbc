// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

class HoteDialogue;
class HoteEdition;
class QDialog;
class Messages;
class QLabel;
class QLocale;
class QWidget;

// What every editor window does alike.
namespace FenetreEdition {

// A fixed border without minimise or maximise box, at its design size in twips.
void fixe(QWidget* fenetre, int largeur, int hauteur);
// F1 opens the program's help.
void aideF1(QWidget* fenetre, HoteEdition& hote);
// A dialog made at each opening: modal, deleted once closed, fixed at its
// design size, F1 for the help.
void dialogueModal(QDialog* fenetre, int largeur, int hauteur, HoteDialogue& hote);
// The box selects its whole content when it gets the focus.
void selectionneAuFocus(QWidget* boite);
// The pictures of the add dialog's two text icons; `survol` under the pointer.
QPixmap imageIcone(const QWidget& fenetre, const QString& dossierAppli, int icone, bool survol);
// The headings over the day and month boxes: " JOUR ", " MOIS ".
void titresJourMois(QLabel* etiJ, QLabel* etiM, const Messages& messages, const QLocale& locale);
// The day, month and text boxes named for a screen reader.
void nommeBoites(QWidget* jour, QWidget* mois, QWidget* texte, const Messages& messages);

} // namespace FenetreEdition
