# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the figure scripts of this folder share; sourced, with the script's
# own path and arguments: bench/main/commun.sh "$0" "$@".
# They run again on a D-Bus session bus of their own, as in a desktop
# session: without one, Qt would start a bus for the notification icon at
# each start of the program.
if [ -z "${NUVALDO_BUS_PRIVE:-}" ] && command -v dbus-run-session >/dev/null; then
    NUVALDO_BUS_PRIVE=1 exec dbus-run-session -- bash "$@"
fi
root=$(cd "$(dirname "$1")/../.." && pwd)
build=${NUVALDO_BUILD:-$root/build}
