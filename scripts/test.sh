#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: the suite, the Debian package, then the
# same suite built with the address and undefined-behaviour sanitizers, then
# each fuzz target for a short run on its committed corpus.
#   scripts/test.sh [FUZZ_SECONDS]   (default 30; 0 skips the sanitizer and fuzz runs)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-30}
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
(cd "$top/build" && ctest --output-on-failure -j 2)
# The Debian package, checked; as root also installed, started and removed.
if [ "$(id -u)" -eq 0 ]; then "$top/scripts/package.sh" --install; else "$top/scripts/package.sh"; fi
[ "$secondes" = 0 ] && exit 0
"$top/scripts/sanitize.sh"
"$top/scripts/fuzz.sh" "$secondes"
