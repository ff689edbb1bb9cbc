// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;

// The window manager adds a window's frame only once it has shown the
// window, later than Qt's show() returns. A window placed by the measures
// of its frame is placed again when that frame arrives or changes, so that
// the frame, not only the inside, stands where it should, from the first
// showing on.
namespace SuiviCadre {

// The frame's width on each side; nothing while the window has none yet.
QMargins cadre(const QWidget& fenetre);

// Runs `dispose` now, and again whenever the frame around `fenetre` changes.
// A later call replaces the earlier `dispose`.
void surCadre(QWidget& fenetre, std::function<void()> dispose);

// Moves `fenetre` to the point `position` gives for its outer size (frame
// included), now and whenever the frame changes. Call it before show(), so
// that the window manager maps the window there.
void place(QWidget& fenetre, std::function<QPoint(const QSize& exterieur)> position);

} // namespace SuiviCadre
