#!/usr/bin/env bash
# Updater-service benchmarks: status round-trip latency over the socket (with the real
# 5 ms log pauses and without them), the same round trip while 4 and 16 other connections
# stay silent (goal: one round trip), the service's threads under a flood of checks against
# an update host that never answers, and installer verification against `minisign -V` on
# the same 200 MB file, both timed as whole program runs.
# Usage: bench/updater-service/run.sh [build dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(realpath -m "${1:-$root/build}")/bench-updater-service"
"$here/../release-build.sh" "$build" updater_service_bench quorvelant-updater-service-test
bench="$build/updater-service/bench/updater_service_bench"
service="$build/updater-service/tests/quorvelant-updater-service-test"
fixtures="$root/updater-service/tests/fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# An update host that accepts connections and never answers, as the service's configured
# (and so known) one; checks then reach the network, against installed version 1.0.0.
python3 -c '
import socket, sys, time
listener = socket.create_server(("127.0.0.1", 0), backlog=4096)
print(listener.getsockname()[1], flush=True)
time.sleep(3600)' >"$work/blackhole-port" &
blackhole_pid=$!
trap 'kill "$blackhole_pid" 2>/dev/null; rm -rf "$work"' EXIT
until [[ -s "$work/blackhole-port" ]]; do sleep 0.05; done
read -r blackhole_port <"$work/blackhole-port"
export UPDATE_ENDPOINT="http://127.0.0.1:$blackhole_port/api/updater" QUORVELANT_VERSION_FILE="$work/installed-version"
echo 1.0.0 >"$QUORVELANT_VERSION_FILE"

with_service() {  # $1: label, $2: test timings, then the bench arguments, "@socket" and "@pid" filled in
    local label="$1" timings="$2"
    shift 2
    export QUORVELANT_RUNTIME_DIR="$work/run-${label// /-}" QUORVELANT_TEST_TIMINGS="$timings"
    coproc manager { python3 "$root/updater-service/tests/service_manager.py" --log "$work/service.log" -- "$service"; }
    read -r ready <&"${manager[0]}"
    [[ "$ready" == READY* ]] || { echo "service did not start: $ready"; exit 1; }
    local arguments=("${@//@socket/$QUORVELANT_RUNTIME_DIR/quorvelant-updater-service.sock}")
    arguments=("${arguments[@]//@pid/${ready#READY pid=}}")
    echo -n "[$label] "
    "$bench" "${arguments[@]}"
    echo stop >&"${manager[1]}"
    wait "$manager_PID" || true
}
with_service "deployed log pauses" "completion_wait=2s" roundtrip @socket 100
with_service "deployed log pauses" "completion_wait=2s" stalled @socket 4 100
with_service "deployed log pauses" "completion_wait=2s" stalled @socket 16 100
with_service "deployed timings" "completion_wait=2s" flood @socket @pid "$UPDATE_ENDPOINT" 5
with_service "no log pause" "log_write_delay=0ms" roundtrip @socket 2000
with_service "no log pause" "log_write_delay=0ms" stalled @socket 4 2000
with_service "no log pause" "log_write_delay=0ms" stalled @socket 16 2000

head -c 200000000 /dev/urandom > "$work/installer.bin"
minisign -S -s "$fixtures/test-signing.key" -m "$work/installer.bin" -x "$work/installer.bin.minisig" </dev/null >/dev/null
# Whole runs, median of 7 after one warm-up run each (the file sits in the page cache).
python3 - "$work" "$bench" "$fixtures/test-signing.pub" <<'PY'
import statistics, subprocess, sys, time
work, bench, key = sys.argv[1:]
file, sig = work + "/installer.bin", work + "/installer.bin.minisig"
runs = {"service verification": [bench, "verify", file, sig, key],
        "minisign -V": ["minisign", "-V", "-q", "-p", key, "-m", file, "-x", sig]}
for name, command in runs.items():
    quiet = dict(check=True, stdout=subprocess.DEVNULL)  # the service's progress lines
    subprocess.run(command, **quiet)
    times = []
    for _ in range(7):
        start = time.perf_counter()
        subprocess.run(command, **quiet)
        times.append(time.perf_counter() - start)
    took = statistics.median(times)
    print("%s of 200 MB, whole run: median %.3f s (%.0f MB/s)" % (name, took, 200 / took))
PY
