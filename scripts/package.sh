#!/usr/bin/env bash
# Makes every artifact korva ships and lists each with its size (the
# README gives none: this list is where they are read):
#   build/        libkorvalink1_, libkorvalink-dev_ and korva_<version>_<arch>.deb;
#                 python/korvalink-<version>-py3-none-any.whl
#   build-win/    korva-<version>-windows-x64.zip, korva-<version>-setup-x64.exe;
#                 python/korvalink-<version>-py3-none-win_amd64.whl,
#                 nuget/Korva.Link.<version>.nupkg (both zips carry these)
#   build-win32/  korva-<version>-windows-x86.zip, korva-<version>-setup-x86.exe;
#                 python/korvalink-<version>-py3-none-win32.whl
# (no tests: scripts/test.sh, test-install.sh and build-windows.sh run them).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
guides=
command -v cmark-gfm >/dev/null && guides=guides
cmake --build build -j "$jobs" --target korva korva-sim korva-server korva-traza korvalink_shared korvalink_static $guides \
  python_wheel
rm -f build/*.deb build-win/*.zip build-win32/*.zip build-win/korva-*-setup-*.exe build-win32/korva-*-setup-*.exe
(cd build && cpack -G DEB >/dev/null)
BUILD_ONLY=1 bash scripts/build-windows.sh
# Bytes, and the same in KB or MB (1024 and 1024 x 1024 bytes).
shopt -s nullglob
artifacts=(build/*.deb build/python/*.whl build-win*/korva-*.zip build-win*/korva-*-setup-*.exe build-win*/python/*.whl
           build-win/nuget/*.nupkg)
ls -l "${artifacts[@]}" |
  awk '{ h = $5 >= 1048576 ? sprintf("%.2f MB", $5 / 1048576) : sprintf("%.0f KB", $5 / 1024)
         printf "%10d  %9s  %s\n", $5, h, $9 }'
