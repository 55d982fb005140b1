#!/usr/bin/env bash
# Installs the Debian packages every part of the repository lists in its apt-packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t wanted < <(find . -name apt-packages.txt -not -path "*/node_modules/*" -not -path "./build*" -exec cat {} + | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
command -v node >/dev/null || missing+=(nodejs npm)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
