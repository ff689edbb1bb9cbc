// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QWidget;

// A picture or label that acts on a click, made usable without a mouse:
// Tab reaches it and draws a focus frame round it, Space or Enter clicks it,
// the menu key or Shift+F10 right-clicks it. The clicks go through the
// widget's own mouse handling, so whatever answers the mouse answers the keys.
namespace ClicClavier {

void rendsClicable(QWidget* controle);

// True for a control made clicable above: a window that takes Enter for its
// default button lets such a control have it while it holds the focus.
bool estClicable(const QWidget* controle);

// Tab goes through `controles` in this order. A form's own tab order leaves
// out its labels, which take no focus when the form is built.
void ordreTabulation(std::initializer_list<QWidget*> controles);

} // namespace ClicClavier
