// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

// The built-in French message table, in the order in which a language file
// is read: section by section, keys ascending.
namespace TableMessages {

enum class Lecture
{
    AuChargement, // read from the language file when the table is loaded
    ALUsage       // read by the operation that shows it, each time it runs
};

struct Entree
{
    const char16_t* section;
    int cle;
    int longueur; // buffer size: at most longueur - 1 characters are read
    const char16_t* francais;
    Lecture lecture;
};

std::span<const Entree> entrees();

} // namespace TableMessages
