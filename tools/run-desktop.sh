#!/usr/bin/env bash
# Starts the desktop program with the updater service beside it in debug mode (as the
# end-to-end tests do), so "Check for Updates" reaches a real service, and stops the service
# with the program. Without a display both run under Xvfb and a screenshot is saved once the
# page has painted. Ctrl+C (or "Quit" in the tray menu) ends everything cleanly.
#
#   tools/run-desktop.sh PROGRAM SERVICE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
service=$(realpath "$2")
artifacts="$PWD/artifacts"
# The page's pending-notification pick-up runs once the app has rendered; its line is the
# first sign from the page that its content is on screen.
painted_line="Getting pending notification from memory storage"

# The part that runs beside the display: service, program, screenshot. Its processes live in a
# session of their own, so the terminal's Ctrl+C reaches only the outer part below, which ends
# the program; everything else then winds down in order (service, bus, Xvfb).
if [ "${QUORVELANT_RUN_INNER:-}" = 1 ]; then
  scratch="$QUORVELANT_RUN_SCRATCH"
  runtime="$scratch/run"
  mkdir -p -m 700 "$runtime"
  QUORVELANT_RUNTIME_DIR="$runtime" QUORVELANT_INSTALLER_DIR="$scratch/installers" \
    "$service" --debug >"$artifacts/run-updater-service.log" 2>&1 &
  service_pid=$!
  for _ in $(seq 100); do
    grep -q "Waiting for client to connect" "$artifacts/run-updater-service.log" && break
    kill -0 "$service_pid" 2>/dev/null || { echo "The updater service did not start:"; cat "$artifacts/run-updater-service.log"; exit 1; } >&4
    sleep 0.1
  done
  echo "Updater service (debug mode) running beside the program; its lines go to artifacts/run-updater-service.log" >&4

  QUORVELANT_RUNTIME_DIR="$runtime" QUORVELANT_UPDATER_SERVICE_PROGRAM="$service" \
    "$program" > >(tee "$scratch/program.log" >&4) 2>&1 &
  program_pid=$!
  echo "$program_pid" >"$scratch/program.pid"

  if [ "${QUORVELANT_RUN_SCREENSHOT:-}" = 1 ]; then
    for _ in $(seq 300); do
      grep -q "$painted_line" "$scratch/program.log" 2>/dev/null && break
      kill -0 "$program_pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep 0.5  # the painted frame on its way to the X server
    if kill -0 "$program_pid" 2>/dev/null && import -window root "$artifacts/run-screenshot.png"; then
      echo "Screenshot saved to artifacts/run-screenshot.png (the program keeps running; Ctrl+C ends it)" >&4
    fi
  fi

  wait "$program_pid" || true
  kill -INT "$service_pid" 2>/dev/null || true
  wait "$service_pid" || true
  exit 0
fi

mkdir -p "$artifacts"
scratch=$(mktemp -d)
export QUORVELANT_RUN_SCRATCH="$scratch" QUORVELANT_RUN_INNER=1
inner=("$here/run-desktop.sh" "$program" "$service")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under Xvfb; a screenshot goes to artifacts/run-screenshot.png once the page has painted"
  export QUORVELANT_RUN_SCREENSHOT=1
  inner=("$here/../shell/tests/lib/with-xvfb.sh" dbus-run-session -- "${inner[@]}")
fi
# The session's own chatter (bus, accessibility, keyring, Xvfb) goes to a file of its own;
# the inner part writes to the terminal through descriptor 4.
setsid "${inner[@]}" 4>&1 >"$artifacts/run-session.log" 2>&1 &
inner_pid=$!

stop() {
  echo
  echo "Stopping the desktop program and the updater service..."
  for _ in $(seq 100); do
    [ -s "$scratch/program.pid" ] || ! kill -0 "$inner_pid" 2>/dev/null && break
    sleep 0.1
  done
  if [ -s "$scratch/program.pid" ]; then kill -TERM "$(cat "$scratch/program.pid")" 2>/dev/null || true; fi
}
trap stop INT TERM
# wait returns early when a trapped signal arrives; wait again until the inner part is done.
status=0
while kill -0 "$inner_pid" 2>/dev/null; do
  wait "$inner_pid" && status=0 || status=$?
done
rm -rf "$scratch"
exit "$status"
