#!/usr/bin/env bash
# Random clicks, drags, keys and dialogs through the real window for a while (default
# 120 s); fails when the program crashes or stops answering. The log, the program's
# output and any core stay in the printed folder for a failed run. The driver reads the
# menus over D-Bus, so it runs on the system's python3 (Debian's python3-dbus).
# Usage: random_session.sh PROGRAM [SECONDS] [SEED] [PYTHON]
set -euo pipefail
program=$1
seconds=${2:-120}
seed=${3:-}
seed=${seed:-$RANDOM}
python=${4:-/usr/bin/python3}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
if "$python" "$here/../../tools/session/drive.py" --binary "$program" --seconds "$seconds" \
    --seed "$seed" --out "$out"; then
  rm -rf "$out"
else
  echo "session failed (seed $seed); log and cores in $out"
  exit 1
fi
