#!/usr/bin/env bash
# Every benchmark, on demand (`make bench`): start-up against Chromium, the updater
# service's round trip and verification throughput, the web entry chunk's size, the busy web screens.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
"$here/startup/run.sh" "$build"
"$here/updater-service/run.sh" "$build"
"$here/web/entry-size.sh"
"$here/web/run.sh"
