#!/usr/bin/env bash
# Starts the desktop program with the updater service beside it (in service mode, under a
# stand-in service manager, as the end-to-end tests run it) and stops the service with the
# program. Without a display both run under Xvfb and a screenshot is saved once the page has
# painted. Ctrl+C (or "Quit" in the tray menu) ends everything cleanly.
#
#   tools/run-desktop.sh [--api-url URL] PROGRAM SERVICE
#
# Without --api-url the program runs against the demo back end (web/e2e/serveDesktopBackend.mjs
# --demo): demo data, chats arriving, an update on offer, and a staff member already signed in,
# with a keyring and a profile of its own that end with the run. With --api-url it runs against
# that back end as the user's own program would.
#
# For tools/tests/run_demo_e2e.py: QUORVELANT_RUN_WEBDRIVER_PORT=N starts WebKitWebDriver on that
# port in place of the program, for the test to start the program through it;
# QUORVELANT_RUN_ARTIFACTS names the folder for the logs and the screenshot (default artifacts/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
api_url=
if [ "${1:-}" = --api-url ]; then api_url=$2; shift 2; fi
program=$(realpath "$1")
service=$(realpath "$2")
artifacts=${QUORVELANT_RUN_ARTIFACTS:-$root/artifacts}
# The demo's refresh token, as a previous sign-in would have left it in the keyring.
demo_refresh_token=demo-refresh-token

# The part that runs beside the display: back end, service, program, screenshot. Its processes
# live in a session of their own, so the terminal's Ctrl+C reaches only the outer part below,
# which ends the program; everything else then winds down in order (service, back end, bus, Xvfb).
if [ "${QUORVELANT_RUN_INNER:-}" = 1 ]; then
  scratch="$QUORVELANT_RUN_SCRATCH"
  say() { echo "$@" >&4; }
  wait_for() {  # pattern file pid what
    for _ in $(seq 300); do
      grep -q "$1" "$2" 2>/dev/null && return 0
      kill -0 "$3" 2>/dev/null || break
      sleep 0.1
    done
    { echo "$4 did not start:"; cat "$2"; } >&4
    return 1
  }

  if [ -z "$api_url" ]; then
    # The back end serves until its standard input (descriptor 5) closes.
    exec 5> >(exec node "$root/web/e2e/serveDesktopBackend.mjs" --demo "$scratch/env-config.js" \
      >"$artifacts/run-backend.log" 2>&1)
    backend_pid=$!
    wait_for "^ORIGIN " "$artifacts/run-backend.log" "$backend_pid" "The demo back end"
    api_url=$(sed -n 's/^ORIGIN //p' "$artifacts/run-backend.log")
    printf %s "$demo_refresh_token" | secret-tool store --label="Jexa Helpdesk: refresh_token.quorvelant" \
      xdg:schema com.jexa.quorvelant.Credential target refresh_token.quorvelant user refresh_token
    say "Demo back end at $api_url, signed in as its staff member Avery Stone; its requests go to ${artifacts#"$root"/}/run-backend.log"
    painted_line='"path":"/tickets/my-tickets"'
    painted_log="$artifacts/run-backend.log"
  else
    node -e 'console.log(`window._env_ = ${JSON.stringify({ VITE_API_URL: process.argv[1] })};`)' "$api_url" \
      >"$scratch/env-config.js"
    say "Back end: $api_url"
    # The page's pending-notification pick-up runs once the app has rendered.
    painted_line="Getting pending notification from memory storage"
    painted_log="$scratch/program.log"
  fi
  export QUORVELANT_ENV_CONFIG="$scratch/env-config.js" QUORVELANT_RUNTIME_DIR="$scratch/run"
  mkdir -p -m 700 "$QUORVELANT_RUNTIME_DIR"

  # The service stands in for the installed one, its endpoint the back end's; it stops when
  # descriptor 6 closes. The installed version is the program's own, as the installer leaves it.
  node -p 'require(process.argv[1]).version' "$root/web/package.json" >"$scratch/installed-version"
  exec 6> >(UPDATE_ENDPOINT="$api_url/api/updater" QUORVELANT_INSTALLER_DIR="$scratch/installers" \
    QUORVELANT_VERSION_FILE="$scratch/installed-version" \
    exec python3 "$root/updater-service/tests/service_manager.py" --log "$artifacts/run-updater-service.log" \
      -- "$service" >"$scratch/service-manager.log" 2>&1)
  manager_pid=$!
  wait_for "^READY " "$scratch/service-manager.log" "$manager_pid" "The updater service"
  say "Updater service running beside the program; its lines go to ${artifacts#"$root"/}/run-updater-service.log"

  if [ -n "${QUORVELANT_RUN_WEBDRIVER_PORT:-}" ]; then
    launch=(WebKitWebDriver "--port=$QUORVELANT_RUN_WEBDRIVER_PORT")
  else
    launch=("$program")
  fi
  QUORVELANT_UPDATER_SERVICE_PROGRAM="$service" "${launch[@]}" > >(tee "$scratch/program.log" >&4) 2>&1 &
  program_pid=$!
  echo "$program_pid" >"$scratch/program.pid"

  if [ "${QUORVELANT_RUN_SCREENSHOT:-}" = 1 ]; then
    for _ in $(seq 600); do
      grep -q "$painted_line" "$painted_log" 2>/dev/null && break
      kill -0 "$program_pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep 1.5  # the list rendered and its frame on its way to the X server
    if kill -0 "$program_pid" 2>/dev/null && import -window root "$artifacts/run-screenshot.png"; then
      say "Screenshot saved to ${artifacts#"$root"/}/run-screenshot.png (the program keeps running; Ctrl+C ends it)"
    fi
  fi

  wait "$program_pid" || true
  exec 6>&-
  wait "$manager_pid" || true
  if [ -n "${backend_pid:-}" ]; then
    exec 5>&-
    wait "$backend_pid" || true
  fi
  exit 0
fi

mkdir -p "$artifacts"
scratch=$(mktemp -d)
export QUORVELANT_RUN_SCRATCH="$scratch" QUORVELANT_RUN_INNER=1
inner=("$here/run-desktop.sh" ${api_url:+--api-url "$api_url"} "$program" "$service")
if [ -z "$api_url" ]; then
  # The demo's keyring, bus and profile are its own: nothing reaches the user's keyring.
  inner=("$root/shell/tests/lib/with-secret-service.sh" --keep-display "${inner[@]}")
elif [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  inner=(dbus-run-session -- "${inner[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under Xvfb; a screenshot goes to ${artifacts#"$root"/}/run-screenshot.png once the page has painted"
  export QUORVELANT_RUN_SCREENSHOT=1
  inner=("$root/shell/tests/lib/with-xvfb.sh" "${inner[@]}")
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
