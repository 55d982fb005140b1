#!/usr/bin/env bash
# Release build of some targets for a benchmark, with the project's warning flags.
# Usage: bench/release-build.sh <build dir> <target>... [-- <cmake option>...]
# Logs go to <build dir>/configure.log and build.log; a failure prints the errors and the
# log's path and exits non-zero.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
targets=() options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ $# -gt 0 ] && shift
options=("$@")
mkdir -p "$build"

fail() {  # $1: step, $2: log
    echo "bench: the Release $1 in $build failed; the errors:" >&2
    { grep -E -A6 'FAILED:|error:|Error' "$2" || tail -n 30 "$2"; } | head -n 60 >&2
    echo "bench: full log: $2" >&2
    exit 1
}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" \
    > "$build/configure.log" 2>&1 || fail configure "$build/configure.log"
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" > "$build/build.log" 2>&1 \
    || fail build "$build/build.log"
