#!/usr/bin/env bash
# Updater-service benchmarks: status round-trip latency over the socket (with the real
# 5 ms log pauses and without them), the same round trip while 4 other connections stay
# silent, and installer verification against `minisign -V` on the same 200 MB file, both
# timed as whole program runs. Usage: bench/updater-service/run.sh [build dir]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cmake --build "$build" --target updater_service_bench quorvelant-updater-service-test >/dev/null
bench="$build/updater-service/bench/updater_service_bench"
service="$build/updater-service/tests/quorvelant-updater-service-test"
fixtures="$root/updater-service/tests/fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

with_service() {  # $1: label, $2: test timings, then the bench arguments after the socket
    local label="$1" timings="$2"
    shift 2
    export QUORVELANT_RUNTIME_DIR="$work/run-${label// /-}" QUORVELANT_TEST_TIMINGS="$timings"
    coproc manager { python3 "$root/updater-service/tests/service_manager.py" --log "$work/service.log" -- "$service"; }
    read -r ready <&"${manager[0]}"
    [[ "$ready" == READY* ]] || { echo "service did not start: $ready"; exit 1; }
    echo -n "[$label] "
    "$bench" "$1" "$QUORVELANT_RUNTIME_DIR/quorvelant-updater-service.sock" "${@:2}"
    echo stop >&"${manager[1]}"
    wait "$manager_PID" || true
}
with_service "deployed log pauses" "completion_wait=2s" roundtrip 100
with_service "deployed log pauses" "completion_wait=2s" stalled 4 100
with_service "no log pause" "log_write_delay=0ms" roundtrip 2000
with_service "no log pause" "log_write_delay=0ms" stalled 4 2000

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
