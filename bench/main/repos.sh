#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bench/main/repos.sh [SECONDS] [COUNT]
# CPU time the program spends hidden in the notification area with no alarm
# set, on the real clock, side by side in the same run with the floor
# program `plancher` (a Qt timer that rewrites a small file once a minute,
# what the minute tick must do). Both run for SECONDS (300 by default) on
# the same display; their CPU time (utime + stime of /proc/PID/stat, every
# thread, and the kernel's nanoseconds of /proc/PID/task/*/schedstat) is
# scaled to one hour; utime + stime count whole clock ticks (10 ms, 0.12 s
# per hour over 300 s), so on short runs the schedstat line is the one to
# read. Runs under Xvfb with trayer as the notification area,
# on a data folder of COUNT reminders (1,000 by default). Prints both per
# hour and their ratio. NUVALDO_PROGRAMME names another build of the program.
# NUVALDO_ATTENTE=S starts the measure S seconds after the window is hidden:
# 960 leaves out the first quarter hour (the icon put back at minutes 3 to
# 15, the first quarter-hour job and its first backup), for an hour in the
# middle of a day.
#
# The figures before this script measured on a clock run 60 times faster
# (faketime -f "@2014-03-15 10:00:00 x60": one hour in one minute, the
# timers firing 60 times as often, schedstat only, median of 5 runs). That
# reads 2 to 2.5 times low: a wake once a minute finds cold caches, a wake
# once a second does not.
set -euo pipefail
source "$(dirname "$0")/commun.sh" "$0" "$@"
duree=${1:-300}
n=${2:-1000}
exe=${NUVALDO_PROGRAMME:-$build/app/nuvaldo}
plancher=$build/bench/main/plancher
[ -x "$exe" ] && [ -x "$plancher" ] || cmake --build "$build" -j2 --target nuvaldo plancher
for outil in Xvfb trayer xdotool; do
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
# Reminders spread over the year, none today.
python3 - "$n" >"$home/data/Nuvaldo/NUVALDO.NVD" <<'PY'
import datetime, random, sys
random.seed(7)
aujourdhui = datetime.date.today()
jours = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
lignes = []
for i in range(int(sys.argv[1])):
    while True:
        m = random.randrange(12)
        d = random.randrange(jours[m]) + 1
        if (d, m + 1) != (aujourdhui.day, aujourdhui.month):
            break
    lignes.append(f"{d:02d}/{m + 1:02d} - Anniversaire {i}")
sys.stdout.buffer.write(("\r\n".join(lignes) + "\r\n").encode("utf-8"))
PY

env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" LANG=fr_FR.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" QT_QPA_PLATFORM=xcb "$exe" &
pid=$!
pids+=($pid)
principale=$(xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Nuvaldo [0-9]' | head -1)
sleep 2
visible() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" >/dev/null; }
# Escape closes the 8-day list that opens at start, then presses "Masquer"
# on the main window, which goes to the notification area.
for _ in 1 2 3 4; do
    cible=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Rappel' | head -1 || true)
    cible=${cible:-$principale}
    xdotool windowfocus "$cible" 2>/dev/null || true
    sleep 0.3
    xdotool key --window "$cible" Escape
    sleep 1
    visible '^Nuvaldo [0-9]' || break
done
if visible '^Nuvaldo [0-9]'; then
    echo "the window did not hide" >&2
    exit 1
fi
env -i PATH="$PATH" "$plancher" "$work/minute.txt" &
pidPlancher=$!
pids+=($pidPlancher)
sleep 2
sleep "${NUVALDO_ATTENTE:-0}"

tic=$(getconf CLK_TCK)
# Nanoseconds: utime + stime of the whole process, then the sum of the
# schedstat of its live threads.
cpu() {
    local stat
    stat=$(sed 's/.*) //' /proc/"$1"/stat)
    echo "$stat" | awk -v t="$tic" '{printf "%d ", ($12 + $13) * 1000000000 / t}'
    cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%d\n", s}'
}
read -r statP schedP < <(cpu "$pid")
read -r statF schedF < <(cpu "$pidPlancher")
sleep "$duree"
read -r statP2 schedP2 < <(cpu "$pid")
read -r statF2 schedF2 < <(cpu "$pidPlancher")
[ -s "$work/minute.txt" ] || [ "$duree" -lt 60 ] || { echo "the floor did not tick" >&2; exit 1; }

# Seconds of CPU per hour from nanoseconds over the run.
parHeure() { echo "($2 - $1) / 1000000000 * 3600 / $duree" | bc -l; }
programme=$(parHeure "$statP" "$statP2")
plancherH=$(parHeure "$statF" "$statF2")
programmeNs=$(parHeure "$schedP" "$schedP2")
plancherNs=$(parHeure "$schedF" "$schedF2")
ratio() { if [ "$(echo "$2 > 0" | bc)" = 1 ]; then printf '%.2fx' "$(echo "$1 / $2" | bc -l)"; else echo "n/a"; fi; }
printf 'idle, real clock, %d s hidden after %d s, %d reminders; CPU seconds per hour:\n' "$duree" "${NUVALDO_ATTENTE:-0}" "$n"
printf '  utime+stime: program %.4f, floor %.4f, ratio %s\n' "$programme" "$plancherH" \
    "$(ratio "$programme" "$plancherH")"
printf '  schedstat:   program %.4f, floor %.4f, ratio %s\n' "$programmeNs" "$plancherNs" \
    "$(ratio "$programmeNs" "$plancherNs")"
