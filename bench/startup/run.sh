#!/usr/bin/env bash
# Start-up benchmark, on demand: bench/startup/run.sh [build-dir] [web-dist] [runs]
# Embeds the web files plus a first-paint probe into a separate Release build of quorvelant
# that writes its start-up marks, then compares it with Chromium --app on the same files
# from loopback. Without a display it runs under Xvfb; a session bus is started for the
# single-instance registration.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(realpath -m "${1:-$root/build}")/bench-startup"
dist="$(realpath "${2:-$root/web/dist}")"
runs="${3:-11}"

probe_dist="$build/dist"
rm -rf "$probe_dist" && mkdir -p "$build" && cp -r "$dist" "$probe_dist"
# The probe goes in right after <head>, in both programs' copy of the files.
python3 - "$probe_dist/index.html" "$here/reporter.html" <<'PY'
import sys
page, probe = sys.argv[1], open(sys.argv[2]).read()
text = open(page).read()
open(page, "w").write(text.replace("<head>", "<head>\n" + probe, 1))
PY

"$here/../release-build.sh" "$build/native" quorvelant -- \
  -DQUORVELANT_WEB_DIST="$probe_dist" -DQUORVELANT_STARTUP_MARKS=ON -DBUILD_TESTING=OFF

bench=(python3 "$here/bench_startup.py" --quorvelant "$build/native/shell/quorvelant"
       --dist "$probe_dist" --runs "$runs")
if [ -n "${DISPLAY:-}" ]; then
  exec dbus-run-session -- "${bench[@]}"
fi
echo "No display found: running under Xvfb"
exec xvfb-run -a -s "-screen 0 1440x900x24" dbus-run-session -- "${bench[@]}"
