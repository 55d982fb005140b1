#!/usr/bin/env bash
# The busy screens in headless Chromium against the fake back end: wallboard under a presence feed, chat
# conversation and list, flow editor. BENCH_BEFORE_DIST=<a dist folder> measures an older build in turn with
# this one (web/dist, or BENCH_DIST); BENCH_ROUNDS, BENCH_STREAM_SECONDS and BENCH_ONLY (wallboard,chat,flow)
# shorten a run.
set -euo pipefail
cd "$(dirname "$0")/../../web"
[ -f dist/index.html ] || npm run build >/dev/null
npx vitest run --config vitest.bench.config.ts --reporter=dot --silent=false
