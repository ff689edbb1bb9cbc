#!/usr/bin/env bash
# Sets up, builds and starts Nuvaldo.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
exec "$top/build/app/nuvaldo"
