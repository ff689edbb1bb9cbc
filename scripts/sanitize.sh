#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds build-san/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (tests and fuzz targets, no benchmarks) and runs the test suite there, but
# for the long sweeps (label `long`), which the ordinary suite runs.
#   scripts/sanitize.sh [--build-only] [ctest arguments...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dossier="$top/build-san"
construireSeulement=0
if [ "${1:-}" = "--build-only" ]; then
    construireSeulement=1
    shift
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$dossier" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DNUVALDO_SANITIZE=address,undefined -DNUVALDO_FUZZ=ON -DNUVALDO_BENCH=OFF -DNUVALDO_GALLERY=OFF \
    "${launcher[@]}" >/dev/null
cmake --build "$dossier" -j 2
[ "$construireSeulement" = 1 ] && exit 0

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
cd "$dossier"
ctest -j 2 --output-on-failure -LE long "$@"
