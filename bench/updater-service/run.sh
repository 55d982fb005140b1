#!/usr/bin/env bash
# Updater-service benchmarks: status round-trip latency over the socket (with the real
# 5 ms log pauses and without them) and installer verification throughput against
# `minisign -V` on the same 200 MB file. Usage: bench/updater-service/run.sh [build dir]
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

run_roundtrip() {  # $1: label, $2: test timings
    export QUORVELANT_RUNTIME_DIR="$work/run-$1" QUORVELANT_TEST_TIMINGS="$2"
    coproc manager { python3 "$root/updater-service/tests/service_manager.py" --log "$work/service-$1.log" -- "$service"; }
    read -r ready <&"${manager[0]}"
    [[ "$ready" == READY* ]] || { echo "service did not start: $ready"; exit 1; }
    echo -n "[$1] "
    "$bench" roundtrip "$QUORVELANT_RUNTIME_DIR/quorvelant-updater-service.sock" "${3:-200}"
    echo stop >&"${manager[1]}"
    wait "$manager_PID" || true
}
run_roundtrip "deployed log pauses" "completion_wait=2s" 100
run_roundtrip "no log pause" "log_write_delay=0ms" 2000

head -c 200000000 /dev/urandom > "$work/installer.bin"
minisign -S -s "$fixtures/test-signing.key" -m "$work/installer.bin" -x "$work/installer.bin.minisig" </dev/null >/dev/null
"$bench" verify "$work/installer.bin" "$work/installer.bin.minisig" "$fixtures/test-signing.pub" 3
best=999
for _ in 1 2 3; do
    start=$(date +%s.%N)
    minisign -V -q -p "$fixtures/test-signing.pub" -m "$work/installer.bin" -x "$work/installer.bin.minisig"
    took=$(echo "$(date +%s.%N) - $start" | bc)
    best=$(echo "if ($took < $best) $took else $best" | bc)
done
echo "minisign -V of 200 MB: $(printf '%.3f' "$best") s, $(echo "200 / $best" | bc) MB/s"
