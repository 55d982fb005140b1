#!/usr/bin/env bash
# Checks that the C++ lines a change touches follow .clang-format (updater-service/ has its own);
# untouched code stays as it is. The change is the working tree against, in this order:
#   $FORMAT_BASE if set;
#   the merge base with origin/main (or main) when HEAD has commits of its own;
#   otherwise (on main itself, e.g. a CI clone) the commit before HEAD.
# With no earlier commit to compare against (a one-commit shallow clone) there is nothing to check.
# Fix what it reports with: git clang-format <base>
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=$(command -v clang-format-14 || command -v clang-format || true)
git_formatter=$(command -v git-clang-format-14 || command -v git-clang-format || true)
if [ -z "$formatter" ] || [ -z "$git_formatter" ]; then
  echo "check-format: clang-format is missing; install the Debian package clang-format" >&2
  exit 1
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "check-format: not a git checkout, nothing to compare"
  exit 0
fi

find_base() {
  if [ -n "${FORMAT_BASE:-}" ]; then
    git rev-parse --verify "$FORMAT_BASE^{commit}"
    return
  fi
  local head main base
  head=$(git rev-parse HEAD)
  for main in origin/main main; do
    git rev-parse -q --verify "$main^{commit}" >/dev/null || continue
    base=$(git merge-base HEAD "$main" || true)
    if [ -n "$base" ] && [ "$base" != "$head" ]; then
      echo "$base"
      return
    fi
    break
  done
  git rev-parse -q --verify "HEAD~1^{commit}" || true
}

base=$(find_base)
if [ -z "$base" ]; then
  echo "check-format: no earlier commit to compare against, nothing to check"
  exit 0
fi

report=$("$git_formatter" --binary "$formatter" --extensions c,cc,cpp,cxx,h,hpp --diff "$base" --)
if grep -q '^diff ' <<<"$report"; then
  echo "$report"
  echo "check-format: the lines above, changed since $(git rev-parse --short "$base"), are not clang-formatted." >&2
  echo "check-format: fix them with: git clang-format $(git rev-parse --short "$base")" >&2
  exit 1
fi
echo "check-format: C++ lines changed since $(git rev-parse --short "$base") are formatted"
