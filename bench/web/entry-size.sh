#!/usr/bin/env bash
# Gzipped size of the web app's entry chunk (what every start must download and parse).
set -euo pipefail
cd "$(dirname "$0")/../../web"
[ -f dist/index.html ] || npm run build >/dev/null
node scripts/report-entry-size.mjs
