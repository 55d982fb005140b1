#!/usr/bin/env bash
# The Windows stage of `make test`: cross-builds the Windows programs with mingw-w64 and
# runs their tests under Wine in a fresh prefix. With the Linux build folder as the first
# argument (default: build) the protocol conformance table also runs against the Linux
# service, so both platforms must give the same answers.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build=${1:-build}
windows_build=${WINDOWS_BUILD_DIR:-build-windows}

cmake -S tools/windows -B "$windows_build" -G Ninja --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake"
cmake --build "$windows_build" -j "$(nproc)"

linux_service="$linux_build/updater-service/tests/quorvelant-updater-service-test"
if [ -x "$linux_service" ]; then
  export LINUX_SERVICE_BINARY="$PWD/$linux_service"
else
  echo "windows-test: no Linux service at $linux_service; the conformance table runs on Windows only"
fi
export WINDOWS_BUILD_DIR="$PWD/$windows_build"
for tests in updater-service/tests/win32 shell/tests/win32; do
  timeout 600 python3 -m unittest discover -s "$tests" -p "test_*.py" -v
done
