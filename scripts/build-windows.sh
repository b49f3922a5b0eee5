#!/usr/bin/env bash
# Cross-builds the Windows programs (korva.exe, korva-sim.exe,
# korva-server.exe and korvalink) with mingw-w64 into build-win/, packs the
# programs and guides in a zip and an installer, then runs the unit tests
# under wine and the end-to-end tests of the programs under wine. Needs
# g++-mingw-w64-x86-64-posix, wine, tmux, cmark, nsis and the googletest
# sources (/usr/src/googletest); .ci/run installs them.
# BUILD_ONLY=1 skips the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
dir=build-win

cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
# The zip and the installer for Windows users (cmake/windows-package.cmake):
# build-win/korva-<version>-windows-x64.zip, korva-<version>-setup-x64.exe.
(cd "$dir" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
[ "${BUILD_ONLY:-0}" = 1 ] && exit 0

# A wine prefix of the build's own, so that no user settings leak in; the
# first start creates it.
export WINEPREFIX="$PWD/$dir/wineprefix"
export WINEDEBUG=-all
# Created before the tests, so that parallel first starts do not race.
wineboot -i >/dev/null 2>&1 || true
status=0
# Now and then wine fails to start a program at all when two start at
# once (the test fails in no time, with no output), so a failing test is
# run once more: a real fault fails both times and fails the run.
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --repeat until-pass:2 || status=$?
# The Windows programs end to end (tests/e2e-win): test programs of the Linux
# build that start these programs under wine in a tmux window, run now that
# build-win is fresh. The Linux build's part is built here when it is not
# there; without tmux the run fails rather than leave them out.
if ! command -v tmux >/dev/null; then
  echo "build-windows.sh: tmux is missing: the wine end-to-end tests cannot run" >&2
  status=1
elif ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
         cmake --build build -j "$jobs" --target e2e_win; }; then
  echo "build-windows.sh: the Linux build of the wine end-to-end tests failed" >&2
  status=1
else
  ctest --test-dir build -L wine --no-tests=error --output-on-failure || status=$?
fi
# The wine server of this prefix would otherwise linger after the tests.
wineserver -k 2>/dev/null || true
exit $status
