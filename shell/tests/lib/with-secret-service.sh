#!/usr/bin/env bash
# Runs a program against a real Secret Service: a private D-Bus session with
# GNOME Keyring, its keyring files in a temporary folder. The keyring is
# unlocked unless the first argument is --locked (then no login keyring exists
# and nobody can answer the unlock prompt).
set -euo pipefail
unlock=yes
if [ "${1:-}" = "--locked" ]; then unlock=no; shift; fi
unset DISPLAY WAYLAND_DISPLAY  # no prompt or notification may reach a real desktop
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export KEYRING_UNLOCK="$unlock"
dbus-run-session -- bash -c '
  set -euo pipefail
  if [ "$KEYRING_UNLOCK" = yes ]; then
    echo -n test-keyring-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  else
    gnome-keyring-daemon --start --components=secrets >/dev/null
  fi
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
  exec "$@"' bash "$@"
