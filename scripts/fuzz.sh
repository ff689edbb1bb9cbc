#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets of build-san/ (built by scripts/sanitize.sh).
#   scripts/fuzz.sh [SECONDS] [--replay] [--keep] [TARGET...]
# Each target fuzzes SECONDS (default 30) on a copy of its corpus in
# fuzz/corpus/<target>/, which stays as committed; --replay only runs every
# input of the corpus once; --keep merges what a run found into the corpus,
# minimised. Exits non-zero on any crash, leak, timeout or memory excess;
# the input that did it is left in build-san/fuzz/artefacts/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
secondes=30
rejouer=0
garder=0
cibles=()
for argument in "$@"; do
    case "$argument" in
    --replay) rejouer=1 ;;
    --keep) garder=1 ;;
    [0-9]*) secondes=$argument ;;
    *) cibles+=("$argument") ;;
    esac
done
[ ${#cibles[@]} -eq 0 ] && cibles=(fuzz_rappels fuzz_preferences fuzz_profil fuzz_langues fuzz_import)

construction="$top/build-san"
if [ -f "$construction/build.ninja" ]; then
    cmake --build "$construction" -j 2 --target "${cibles[@]}"
else
    "$top/scripts/sanitize.sh" --build-only
fi

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
artefacts="$construction/fuzz/artefacts"
mkdir -p "$artefacts"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# One target; its result in $travail/<target>.ok or .echec, its report on
# standard output once it is over.
fuzze() {
    local cible=$1
    local programme="$construction/fuzz/$cible"
    local corpus="$top/fuzz/corpus/$cible"
    local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artefacts/$cible-")
    [ -f "$top/fuzz/$cible.dict" ] && options+=(-dict="$top/fuzz/$cible.dict")
    local journal="$travail/$cible.log"
    if [ "$rejouer" = 1 ]; then
        if find "$corpus" -type f -print0 | xargs -0 "$programme" "${options[@]}" >"$journal" 2>&1; then
            echo "== $cible: replayed $(find "$corpus" -type f | wc -l) inputs"
            touch "$travail/$cible.ok"
        else
            echo "== $cible: FAILED"
            tail -40 "$journal"
        fi
        return
    fi
    local copie="$travail/$cible"
    mkdir -p "$copie"
    cp -r "$corpus/." "$copie/"
    if ! "$programme" "${options[@]}" -max_total_time="$secondes" -print_final_stats=1 \
        "$copie" >"$journal" 2>&1; then
        echo "== $cible: FAILED"
        tail -40 "$journal"
        return
    fi
    echo "== $cible: $secondes s"
    grep -E '^#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec' "$journal" || true
    if [ "$garder" = 1 ]; then
        local fusion="$travail/$cible-fusion"
        mkdir -p "$fusion"
        "$programme" "${options[@]}" -merge=1 "$fusion" "$corpus" "$copie" >/dev/null 2>&1
        rm -rf "$corpus"
        mv "$fusion" "$corpus"
    fi
    touch "$travail/$cible.ok"
}

# As many targets at once as there are processors; each report whole.
paralleles=$(nproc)
for cible in "${cibles[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$paralleles" ]; do wait -n || true; done
    fuzze "$cible" >"$travail/$cible.rapport" &
done
wait
echec=0
for cible in "${cibles[@]}"; do
    cat "$travail/$cible.rapport"
    [ -e "$travail/$cible.ok" ] || echec=1
done
exit $echec
