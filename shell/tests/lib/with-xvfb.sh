#!/usr/bin/env bash
# Runs a program on a virtual X display of its own. Xvfb picks a free display
# number itself (-displayfd), so tests running in parallel, from this build or
# any other, never race for one the way `xvfb-run -a` can.
set -euo pipefail
scratch=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
# The number arrives once the server accepts connections; nothing means it failed.
if ! read -r -t 30 number <"$scratch/display" || [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
