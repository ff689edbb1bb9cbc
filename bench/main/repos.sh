#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bench/main/repos.sh [SECONDS] [COUNT]
# CPU time the program spends hidden in the notification area with no alarm
# set, on the real clock, side by side in the same run with the floor
# program `plancher` (a Qt timer that rewrites a small file once a minute,
# what the minute tick must do). Both run for SECONDS (300 by default,
# counted in whole minutes) on the same display. Each process is read
# minute by minute, half a minute away from its own ticks: the kernel's
# nanoseconds of each thread (/proc/PID/task/*/schedstat), summed over the
# threads' own changes, so a thread that ends during the run (Qt's pooled
# threads end 30 s after their last task) does not take its whole life
# away from the sum. Prints both per hour and their ratio, over the sum of
# the minutes and over their medians (the median leaves out the odd minute:
# the quarter-hour job, a stray wake); NUVALDO_JOURNAL=1 prints every minute.
# utime + stime of /proc/PID/stat (whole process, clock ticks of 10 ms, 0.12 s
# per hour over 300 s) comes beside them as a check. Runs under Xvfb with
# trayer as the notification area, on a data folder of COUNT reminders
# (1,000 by default). NUVALDO_PROGRAMME names another build of the program.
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

debutP=$(date +%s.%N)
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
debutF=$(date +%s.%N)
env -i PATH="$PATH" "$plancher" "$work/minute.txt" &
pidPlancher=$!
pids+=($pidPlancher)
sleep 2
sleep "${NUVALDO_ATTENTE:-0}"

tic=$(getconf CLK_TCK)
# utime + stime of the whole process, nanoseconds.
cpu() { sed 's/.*) //' /proc/"$1"/stat | awk -v t="$tic" '{printf "%d\n", ($12 + $13) * 1000000000 / t}'; }
t0=$(date +%s.%N)
statP=$(cpu "$pid")
statF=$(cpu "$pidPlancher")
minutes=$((duree / 60))
[ "$minutes" -ge 1 ] || { echo "measure at least one minute" >&2; exit 2; }
# Each process's threads, read at its own launch + 30 s + whole minutes.
python3 - "$minutes" "$pid" "$debutP" "$pidPlancher" "$debutF" >"$work/minutes" <<'PY'
import os, sys, time
minutes = int(sys.argv[1])
suivis = [(int(sys.argv[i]), float(sys.argv[i + 1])) for i in (2, 4)]

def fils(pid):
    lus = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                lus[tid] = int(f.read().split()[0])
        except OSError:
            pass  # ended meanwhile
    return lus

maintenant = time.time()
instants = []
for n, (pid, debut) in enumerate(suivis):
    premier = debut + 30 + 60 * max(0, -(-(maintenant - debut - 30) // 60))
    instants += [(premier + 60 * k, n) for k in range(minutes + 1)]
derniers = [None] * len(suivis)
parMinute = [[] for _ in suivis]
for quand, n in sorted(instants):
    time.sleep(max(0.0, quand - time.time()))
    lus = fils(suivis[n][0])
    if derniers[n] is not None:
        # A thread born since counts from zero, one ended since is lost
        # for that minute only.
        parMinute[n].append(sum(v - derniers[n].get(t, 0) for t, v in lus.items()))
    derniers[n] = lus
for k in range(minutes):
    print(parMinute[0][k], parMinute[1][k])
PY
statP2=$(cpu "$pid")
statF2=$(cpu "$pidPlancher")
t1=$(date +%s.%N)
[ -s "$work/minute.txt" ] || { echo "the floor did not tick" >&2; exit 1; }
if [ -n "${NUVALDO_JOURNAL:-}" ]; then
    echo "minute  program µs  floor µs"
    awk '{printf "%6d  %10.0f  %8.0f\n", NR, $1 / 1000, $2 / 1000}' "$work/minutes"
fi
# Seconds of CPU per hour from nanoseconds over the run.
parHeure() { echo "($2 - $1) / 1000000000 * 3600 / ($t1 - $t0)" | bc -l; }
ratio() { if [ "$(echo "$2 > 0" | bc)" = 1 ]; then printf '%.2fx' "$(echo "$1 / $2" | bc -l)"; else echo "n/a"; fi; }
programme=$(parHeure "$statP" "$statP2")
plancherH=$(parHeure "$statF" "$statF2")
programmeNs=$(awk '{s += $1} END {print s / 1e9 * 60 / NR}' "$work/minutes")
plancherNs=$(awk '{s += $2} END {print s / 1e9 * 60 / NR}' "$work/minutes")
median() { cut -d' ' -f"$1" "$work/minutes" | sort -n | awk '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m / 1e9 * 60}'; }
programmeMed=$(median 1)
plancherMed=$(median 2)
printf 'idle, real clock, %d minutes hidden after %d s, %d reminders; CPU seconds per hour:\n' \
    "$minutes" "${NUVALDO_ATTENTE:-0}" "$n"
printf '  schedstat, sum:    program %.4f, floor %.4f, ratio %s\n' "$programmeNs" "$plancherNs" \
    "$(ratio "$programmeNs" "$plancherNs")"
printf '  schedstat, median: program %.4f, floor %.4f, ratio %s\n' "$programmeMed" "$plancherMed" \
    "$(ratio "$programmeMed" "$plancherMed")"
printf '  utime+stime:       program %.4f, floor %.4f, ratio %s\n' "$programme" "$plancherH" \
    "$(ratio "$programme" "$plancherH")"
