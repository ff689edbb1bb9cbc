#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bench/main/ligne_commande.sh [RUNS] [COUNT]
# `nuvaldo --next 8` on a reminder file of 10,000 yearly dates (by default),
# whole process, side by side with Debian's `remind` listing the same dates
# over the same 8 days (`remind -q FILE DATE *8`): the two alternate run by
# run, so a busy machine slows both alike. Prints the medians in ms, their
# ratio (nuvaldo / remind) and the number of lines each printed.
set -euo pipefail
source "$(dirname "$0")/commun.sh" "$0" "$@"
runs=${1:-21}
n=${2:-10000}
exe=$build/app/nuvaldo
[ -x "$exe" ] || cmake --build "$build" -j2 --target nuvaldo
command -v remind >/dev/null || { echo "remind is not installed (apt install remind)" >&2; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/Nuvaldo" "$work/config"
aujourdhui=$(date +%F)
demain=$(date -d tomorrow +%F)
# The same N dates in both files, in the French order Nuvaldo keeps.
python3 - "$n" "$work/data/Nuvaldo/NUVALDO.NVD" "$work/rappels.rem" <<'PY'
import random, sys
n, nvd, rem = int(sys.argv[1]), sys.argv[2], sys.argv[3]
random.seed(n)
mois = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
jours = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
dates = []
for i in range(n):
    m = random.randrange(12)
    dates.append((m + 1, random.randrange(jours[m]) + 1, f"Anniversaire {i}"))
dates.sort()
with open(nvd, "wb") as f:
    f.write("".join(f"{d:02d}/{m:02d} - {t}\r\n" for m, d, t in dates).encode("utf-8"))
with open(rem, "w") as f:
    f.write("".join(f"REM {d} {mois[m - 1]} MSG {t}\n" for m, d, t in dates))
PY

nuvaldo() {
    env -i PATH="$PATH" HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
        LANG=fr_FR.UTF-8 "$exe" --next 8 --date "$aujourdhui"
}
rem() { env -i PATH="$PATH" HOME="$work" LANG=C.UTF-8 remind -q "$work/rappels.rem" "$demain" '*8'; }
ms() { local d; d=$(date +%s%N); "$@" >/dev/null; echo $((($(date +%s%N) - d) / 1000)); }
mediane() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

nuvaldo >/dev/null
rem >/dev/null
: >"$work/n"
: >"$work/r"
for _ in $(seq "$runs"); do
    ms nuvaldo >>"$work/n"
    ms rem >>"$work/r"
done
mn=$(mediane <"$work/n")
mr=$(mediane <"$work/r")
echo "reminders=$n runs=$runs"
echo "nuvaldo --next 8: $(awk -v u="$mn" 'BEGIN{printf "%.1f", u/1000}') ms, $(nuvaldo | wc -l) lines"
echo "remind *8:        $(awk -v u="$mr" 'BEGIN{printf "%.1f", u/1000}') ms, $(rem | grep -c 'Anniversaire') lines"
echo "ratio nuvaldo/remind: $(awk -v a="$mn" -v b="$mr" 'BEGIN{printf "%.2f", a/b}')"
