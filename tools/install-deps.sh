#!/usr/bin/env bash
# Installs what the build needs: the Debian packages every part of the repository lists, then
# a Node the web toolchain accepts (tools/install-node.sh).
#
#   tools/install-deps.sh [run|test]
#
# "run" (the default) takes each part's apt-packages.txt: what building and `make run` need.
# "test" adds each part's apt-packages-test.txt: the tools only the tests use (Wine, mingw-w64,
# Chromium, dunst, the clang tools, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-run}
case "$purpose" in
  run) lists=(-name apt-packages.txt) ;;
  test) lists=(\( -name apt-packages.txt -o -name apt-packages-test.txt \)) ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(find . "${lists[@]}" -not -path "*/node_modules/*" -not -path "./build*" -not -path "./.tools/*" \
  -exec cat {} + | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
mapfile -t installed < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null |
  sed -n 's/ install ok installed$//p')
mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") <(printf '%s\n' "${installed[@]}" | sort -u) | grep -v '^$')
# Debian's own Node and npm only fetch a newer Node when theirs is too old (install-node.sh).
command -v npm >/dev/null || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
tools/install-node.sh
