// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Mode 1 keeps the window above all others; any other mode releases it. The
// window keeps its place and size.
void fenetreAuPremierPlan(QWidget& fenetre, int mode);
