// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Son.h"

#include <QtPlugin>

// Qt Multimedia and the Qt Network it needs stay out of the program's start:
// they come with this module, loaded when an alarm first rings.
#define NUVALDO_MODULE_SON_IID "org.example.nuvaldo.Son/1.0"
Q_DECLARE_INTERFACE(Son, NUVALDO_MODULE_SON_IID)
