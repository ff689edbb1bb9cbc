// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QWidget;

// The side of the main window's icons, in pixels at scale 1.
constexpr int kCoteIcone = 32;
// The smallest font a fitted text is given (points).
constexpr qreal kTaillePoliceMini = 7;

namespace Ui {
class frmMain;
}

// Places the main window's controls in the inside area `fenetre` has now:
// left and top as designed in twips, each box as far from the right edge as
// from the left, today's list high enough for `lignesDuJour` lines, the
// last row of buttons at the bottom.
void disposeControles(Ui::frmMain& u, QWidget& fenetre, bool saint, int lignesDuJour);
