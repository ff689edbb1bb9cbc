// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How long a window test waits, in milliseconds, for what a window manager
// does in its own time (activating a window, framing it, moving it): at once
// without one, seconds on a loaded machine. Only a failing test waits so long.
inline constexpr int kAttenteGestionnaire = 30000;
