#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a private session bus whose secret store is a fresh
# GNOME keyring, unlocked, in a scratch home removed afterwards:
#   with-keyring.sh PROGRAM [ARGUMENT...]
# The keyring daemon runs in the foreground as this script's child, so that
# it is stopped and reaped here, whatever init the machine has.
set -eu
if [ "${1:-}" != --inside ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
  export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
  status=0
  timeout -k 5 60 dbus-run-session -- "$0" --inside "$@" || status=$?
  exit "$status"
fi
shift
printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!
# Ready once it owns the secret store's name on the bus.
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$daemon" 2>/dev/null; then
    echo "the keyring daemon did not start" >&2
    exit 1
  fi
  sleep 0.1
done
status=0
"$@" || status=$?
kill "$daemon" 2>/dev/null || true
wait "$daemon" 2>/dev/null || true
exit "$status"
