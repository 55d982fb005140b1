#!/usr/bin/env bash
# The install step on a system whose Node is too old for the web toolchain. A fake `node`
# first on PATH reports an old version (and runs the real one for everything else, as an old
# Node still runs npm); a suitable Node must then land in the project's .tools/node and be the
# one the Makefile's recipes find. A suitable system Node is left alone.
#
# Needs the npm registry; when it cannot be reached the test says so and is skipped (77).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
real_node=$(command -v node)
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# A copy of the project's install step and Makefile, so the real .tools is never touched.
project() {
  mkdir -p "$scratch/$1/tools" "$scratch/$1/fake-bin"
  cp "$root/tools/install-node.sh" "$scratch/$1/tools/"
  cp "$root/Makefile" "$scratch/$1/"
  printf '#!/bin/sh\nif [ "$1" = --version ]; then echo %s; exit 0; fi\nexec "%s" "$@"\n' "$2" "$real_node" \
    >"$scratch/$1/fake-bin/node"
  chmod +x "$scratch/$1/fake-bin/node"
  echo "$scratch/$1"
}

install_step() {  # project folder: runs its install step with its fake node first on PATH
  PATH="$1/fake-bin:$PATH" "$1/tools/install-node.sh" >"$1/install.log" 2>&1
}

# What a recipe of the project's Makefile finds (the fake node still first on the caller's PATH).
recipe_node() {
  PATH="$1/fake-bin:$PATH" make -s -C "$1" --eval 'which-node: ; @command -v node; node --version; npm --version' which-node
}

for old in v18.20.4 v22.12.0; do
  folder=$(project "old-$old" "$old")
  if ! install_step "$folder"; then
    if grep -Eq 'ENOTFOUND|EAI_AGAIN|ETIMEDOUT|ECONNREFUSED|ECONNRESET|ENETUNREACH|network' "$folder/install.log"; then
      echo "SKIPPED: the npm registry cannot be reached from here, so the Node install cannot be tried:"
      cat "$folder/install.log"
      exit 77
    fi
    fail "the install step with Node $old failed:"; cat "$folder/install.log"
    continue
  fi
  found=$(recipe_node "$folder" || true)
  expected=$(printf '%s\n%s\n%s' "$folder/.tools/node/bin/node" v22.24.0 10.9.4)
  [ "$found" = "$expected" ] || fail "with Node $old the Makefile's recipes find:"$'\n'"$found"$'\n'"instead of:"$'\n'"$expected"
  # Once installed, the next run finds it and does nothing.
  PATH="$folder/.tools/node/bin:$PATH" "$folder/tools/install-node.sh" >"$folder/again.log" 2>&1 \
    || fail "the second install step with Node $old failed"
  [ ! -s "$folder/again.log" ] || fail "the second install step with Node $old did something: $(cat "$folder/again.log")"
  [ -z "$(ls -A "$folder/.tools" | grep -v '^node$')" ] || fail "the install with Node $old left $(ls -A "$folder/.tools")"
done

for good in v20.19.0 v22.13.0 v24.0.0; do
  folder=$(project "good-$good" "$good")
  install_step "$folder" || fail "the install step with Node $good failed: $(cat "$folder/install.log")"
  [ ! -e "$folder/.tools" ] || fail "Node $good is suitable, yet something was installed"
  [ ! -s "$folder/install.log" ] || fail "Node $good is suitable, yet the install step said: $(cat "$folder/install.log")"
done

[ "$failures" -eq 0 ] && echo "all checks passed"
exit "$((failures > 0))"
