// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// One term A · sin (or cos) of d·D + m·M + mp·M′ + f·F, A in arcseconds or km.
struct TermeLune
{
    std::int8_t d;
    std::int8_t m;
    std::int8_t mp;
    std::int8_t f;
    double a;
};

// One nutation term: arguments D, M, M′, F, Ω; Δψ = (psi + psiT·T) · sin,
// Δε = (eps + epsT·T) · cos, in 0.0001″.
struct TermeNutation
{
    std::int8_t d;
    std::int8_t m;
    std::int8_t mp;
    std::int8_t f;
    std::int8_t omega;
    double psi;
    double psiT;
    double eps;
    double epsT;
};

// Main-problem terms down to 0.00096″, 0.01009″ and 0.10326 km; the distance
// constant is left out.
extern const std::array<TermeLune, 376> kTermesLongitude;
extern const std::array<TermeLune, 188> kTermesLatitude;
extern const std::array<TermeLune, 105> kTermesDistance;
extern const std::array<TermeNutation, 63> kTermesNutation;
