#!/usr/bin/env bash
# Makes every artifact korva ships and lists each with its size:
#   build/        libkorvalink1_, libkorvalink-dev_ and korva_<version>_<arch>.deb
#   build-win/    korva-<version>-windows-x64.zip
#   build-win32/  korva-<version>-windows-x86.zip
# (no tests: scripts/test.sh, test-install.sh and build-windows.sh run them).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target korva korva-sim korva-server korvalink_shared korvalink_static
rm -f build/*.deb build-win/*.zip build-win32/*.zip
(cd build && cpack -G DEB >/dev/null)
BUILD_ONLY=1 bash scripts/build-windows.sh
ls -l build/*.deb build-win/*.zip build-win32/*.zip 2>/dev/null | awk '{printf "%10d  %s\n", $5, $9}'
