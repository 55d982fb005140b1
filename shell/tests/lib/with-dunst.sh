#!/usr/bin/env bash
# Runs a program with dunst as the notification service, on a virtual X display
# inside a private D-Bus session.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_CONFIG_HOME/dunst" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Markup on, so the test sees whether text is escaped before it reaches dunst.
printf '[global]\n    markup = full\n' >"$XDG_CONFIG_HOME/dunst/dunstrc"
"$(dirname "$0")/with-xvfb.sh" dbus-run-session -- bash -c '
  set -euo pipefail
  dunst -config "$XDG_CONFIG_HOME/dunst/dunstrc" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.Notifications 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
  "$@"' bash "$@"
