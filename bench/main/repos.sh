#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bench/main/repos.sh [RUNS] [SPEED] [COUNT]
# CPU time the program spends in one hour hidden in the notification area
# with no alarm set: the whole process (all its threads), measured from the
# kernel's own accounting (/proc/PID/task/*/schedstat), which no clock
# faking touches. The program's clock runs SPEED times faster (faketime, 60
# by default: one hour lasts one minute, its timers firing 60 times as
# often), so each run covers a full hour of minute ticks and its four
# quarter-hour jobs. Runs under Xvfb with trayer as the notification area,
# on a data folder of COUNT reminders (1,000 by default). Prints each
# run's figure and their median, in CPU seconds per hour.
set -euo pipefail
source "$(dirname "$0")/commun.sh" "$0" "$@"
runs=${1:-5}
vitesse=${2:-60}
n=${3:-1000}
exe=$build/app/nuvaldo
[ -x "$exe" ] || cmake --build "$build" -j2 --target nuvaldo
for outil in Xvfb trayer xdotool faketime; do
    command -v "$outil" >/dev/null || { echo "$outil is missing" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
fin() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap fin EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
trayer --edge bottom --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
pids+=($!)
sleep 1

home=$work/home
mkdir -p "$home/data/Nuvaldo" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
# Reminders spread over the year, none on the day the clock starts.
python3 - "$n" >"$home/data/Nuvaldo/NUVALDO.NVD" <<'PY'
import random, sys
random.seed(7)
jours = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
lignes = []
for i in range(int(sys.argv[1])):
    while True:
        m = random.randrange(12)
        d = random.randrange(jours[m]) + 1
        if (d, m) != (15, 2):
            break
    lignes.append(f"{d:02d}/{m + 1:02d} - Anniversaire {i}")
sys.stdout.buffer.write(("\r\n".join(lignes) + "\r\n").encode("utf-8"))
PY

# Nanoseconds on a processor, every thread of the process.
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }

: >"$work/mesures"
for r in $(seq "$runs"); do
    env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" LANG=fr_FR.UTF-8 \
        DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" \
        QT_QPA_PLATFORM=xcb faketime -f "@2014-03-15 10:00:00 x$vitesse" "$exe" &
    pids+=($!)
    fenetre=$(xdotool search --sync --onlyvisible --name '^Nuvaldo ' | head -1)
    # The program itself, not faketime, which waits for it.
    pid=$(xdotool getwindowpid "$fenetre")
    # Escape presses "Masquer": the window goes to the notification area.
    xdotool windowfocus --sync "$fenetre" key Escape
    sleep 2
    if xdotool search --onlyvisible --name '^Nuvaldo ' >/dev/null; then
        echo "the window did not hide" >&2
        exit 1
    fi
    avant=$(cpu "$pid")
    sleep "$(echo "3600 / $vitesse" | bc -l)"
    apres=$(cpu "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    secondes=$(echo "($apres - $avant) / 1000000000" | bc -l)
    printf 'run %d: %.4f s of CPU in one hour hidden\n' "$r" "$secondes"
    echo "$secondes" >>"$work/mesures"
done
mediane=$(sort -n "$work/mesures" | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}')
printf 'idle cost: median %.4f s of CPU per hour over %d runs (clock x%s, %d reminders)\n' \
    "$mediane" "$runs" "$vitesse" "$n"
