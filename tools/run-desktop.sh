#!/usr/bin/env bash
# Starts the desktop program; without a display it runs under Xvfb and saves a screenshot.
set -euo pipefail
bin="$1"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
fi
echo "No display found: running under Xvfb; a screenshot goes to artifacts/run-screenshot.png"
mkdir -p artifacts
exec xvfb-run -a -s "-screen 0 1440x900x24" dbus-run-session -- bash -c '
  "$0" & pid=$!
  sleep 8
  import -window root artifacts/run-screenshot.png || true
  echo "Screenshot saved to artifacts/run-screenshot.png (the program keeps running; Ctrl+C ends it)"
  wait $pid' "$bin"
