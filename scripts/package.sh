#!/usr/bin/env bash
# Makes every artifact korva ships and lists each with its size:
#   build/        libkorvalink1_, libkorvalink-dev_ and korva_<version>_<arch>.deb
#   build-win/    korva-<version>-windows-x64.zip, korva-<version>-setup-x64.exe
#   build-win32/  korva-<version>-windows-x86.zip, korva-<version>-setup-x86.exe
# (no tests: scripts/test.sh, test-install.sh and build-windows.sh run them).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
guides=
command -v cmark-gfm >/dev/null && guides=guides
cmake --build build -j "$jobs" --target korva korva-sim korva-server korva-traza korvalink_shared korvalink_static $guides
rm -f build/*.deb build-win/*.zip build-win32/*.zip build-win/korva-*-setup-*.exe build-win32/korva-*-setup-*.exe
(cd build && cpack -G DEB >/dev/null)
BUILD_ONLY=1 bash scripts/build-windows.sh
ls -l build/*.deb build-win*/korva-*.zip build-win*/korva-*-setup-*.exe 2>/dev/null | awk '{printf "%10d  %s\n", $5, $9}'
