#!/usr/bin/env bash
# Runs a program against a real Secret Service: a private D-Bus session with
# GNOME Keyring, its keyring files in a temporary folder. The keyring is
# unlocked unless --locked is given (then no login keyring exists
# and nobody can answer the unlock prompt). The program loses the display unless
# --keep-display is given, for a virtual one (with-xvfb.sh): no prompt or
# notification may reach a real desktop.
set -euo pipefail
unlock=yes
keep_display=no
while [ $# -gt 0 ]; do
  case "$1" in
    --locked) unlock=no; shift ;;
    --keep-display) keep_display=yes; shift ;;
    *) break ;;
  esac
done
if [ "$keep_display" = no ]; then unset DISPLAY WAYLAND_DISPLAY; fi
scratch=$(mktemp -d)
# A program with a display may wake the document portal, whose FUSE mount in the runtime
# folder outlives the session bus for a moment.
cleanup() {
  if command -v fusermount >/dev/null; then fusermount -uz "$scratch/run/doc" 2>/dev/null || true; fi
  for _ in $(seq 50); do
    rm -rf "$scratch" 2>/dev/null && return
    sleep 0.1
  done
  rm -rf "$scratch" || echo "left behind: $scratch" >&2
}
trap cleanup EXIT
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
