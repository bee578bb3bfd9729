#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Quorbel on a private X server (Xvfb) with a private session bus and
# accessibility bus, its accessibility bridge on and sound to nowhere, and
# runs each check against a program of its own on a fresh store:
# check_main_window.py (reading and the accessibility actions),
# play_by_keys.py (a whole game from the keyboard), then
# play_against_computer.py (a whole game against a Casual computer from the
# keyboard). Everything started here
# is stopped again; the whole run is bounded.
#   tests/a11y/run.sh PATH/TO/quorbel
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} != --inside ]]; then
  program=$(realpath "${1:?usage: $0 PATH/TO/quorbel}")
  [[ -x $program ]] || { echo "not a program: $program" >&2; exit 1; }
  exec timeout -k 5 180 dbus-run-session -- "$here/run.sh" --inside "$program"
fi
program=$2

scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# An X server on the first free display number, which it writes to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
pids+=($!)

export XDG_RUNTIME_DIR=$scratch/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export SDL_AUDIODRIVER=dummy PYTHONDONTWRITEBYTECODE=1
unset NO_AT_BRIDGE AT_SPI_BUS_ADDRESS

# run_check NAME SECONDS: the program on a fresh store, history and state
# folder (no game left by an earlier check is offered), then the check.
run_check() {
  local name=$1 seconds=$2 status=0 pid
  export XDG_CONFIG_HOME=$scratch/config-$name XDG_DATA_HOME=$scratch/data-$name XDG_STATE_HOME=$scratch/state-$name
  mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
  "$program" >"$scratch/$name.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  timeout -k 5 "$seconds" /usr/bin/python3 "$here/$name.py" || status=$?
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ((status)); then
    echo "--- program output" >&2
    cat "$scratch/$name.log" >&2
  fi
  return "$status"
}

run_check check_main_window 30
run_check play_by_keys 75
run_check play_against_computer 75
