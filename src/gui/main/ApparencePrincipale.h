// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QString;
class QWidget;
namespace Ui {
class frmMain;
}
struct JeuCouleurs;
struct Programme;

// The main window's look at each load: its texts in the language loaded
// (a picture named by its tooltip for a screen reader), its pictures at the
// screen's scale, its skin's colours.
void textesPrincipale(Ui::frmMain& u, QWidget& fenetre, const Programme& p);
void imagesPrincipale(Ui::frmMain& u, const QString& dossier, qreal ratio);
void couleursPrincipale(Ui::frmMain& u, QWidget& fenetre, const JeuCouleurs& c);
