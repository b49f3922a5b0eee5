#!/usr/bin/env bash
# Cross-builds the Windows programs (korva.exe, korva-sim.exe,
# korva-server.exe, korva-traza.exe) and korvalink.dll with mingw-w64 into build-win/ (x64)
# and build-win32/ (x86), packs each in its zip and installer, then runs the
# unit tests under wine, korvalink.dll's tests (scripts/test-dll.sh; x86
# under 32-bit wine) and the end-to-end tests of the programs under wine.
# Needs g++-mingw-w64-x86-64-posix, g++-mingw-w64-i686-posix, wine, wine32,
# tmux, cmark-gfm, nsis, groff, python3-build, mono-mcs, nuget and the
# googletest sources (/usr/src/googletest); .ci/run installs them.
# Where the machine runs no 32-bit program (scripts/machine.sh; KORVA_32BIT=0
# forces it), the 64-bit programs run under wine's 64-bit loader, and the x86
# build is still made but only checked without running it (test-dll.sh
# --sin-ejecutar); what was not run is named at the end.
# BUILD_ONLY=1 skips the tests; KORVA_X86_UNIT_TESTS=1 adds the x86 unit tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
source scripts/machine.sh
trap korva_report EXIT
dir=build-win
x64="Windows x64"
x86="Windows x86"
e2e="wine de extremo a extremo"

# The NuGet package of both zips' desarrollo\nuget (scripts/pack-nuget.sh)
# is made once both DLLs are built, before the zips (below).
nuget_dir=$PWD/$dir/nuget
# The wine the tests start (the 64-bit loader's where 32-bit cannot run),
# given at every configure so that the choice follows the machine.
wine_now=$(command -v wine || true)
build_x64() {
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_WINE="$wine_now" -DKORVA_NUGET_DIR="$nuget_dir" "$@" >/dev/null &&
  cmake --build "$dir" -j "$jobs"
}
korva_timed "$x64" build_x64 "$@"
# The x86 build (build-win32): the programs, korvalink.dll and its tests,
# korva-<version>-windows-x86.zip and korva-<version>-setup-x86.exe; the unit
# tests are the x64 build's, so the packages' install builds only what they
# hold.
dir32=build-win32
build_x86() {
  cmake -S . -B "$dir32" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DKORVA_WINE="$wine_now" -DKORVA_NUGET_DIR="$nuget_dir" \
    "$@" >/dev/null || return
  # KORVA_X86_UNIT_TESTS=1 builds the x86 unit tests too (about six more
  # minutes on two cores) and runs them under 32-bit wine below.
  if [ "${KORVA_X86_UNIT_TESTS:-0}" = 1 ]; then
    cmake --build "$dir32" -j "$jobs" || return
  else
    cmake --build "$dir32" -j "$jobs" --target korva korva-sim korva-server korva-traza korvalink_dll c_link_c_test \
      korva_status c_loadlibrary_test guides korvalink_static korvalink_html python_wheel || return
  fi
}
if command -v i686-w64-mingw32-g++-posix >/dev/null; then
  korva_timed "$x86" build_x86 "$@"
else
  dir32=
  echo "build-windows.sh: g++-mingw-w64-i686-posix missing: no x86 build" >&2
  korva_not_run "compilación x86 (falta g++-mingw-w64-i686-posix)"
fi
# Korva.Link: the C# library with the DLLs of both builds and the Linux
# libkorvalink.so.1 of build/.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target korvalink_shared >/dev/null
bash scripts/pack-nuget.sh "$nuget_dir" build/lib/libkorvalink.so.1 "$dir/korvalink.dll" \
  ${dir32:+"$dir32/korvalink.dll"} >/dev/null
# The zips and the installers for Windows users (cmake/windows-package.cmake):
# korva-<version>-windows-x64.zip, korva-<version>-setup-x64.exe in build-win,
# the x86 ones in build-win32.
for d in "$dir" $dir32; do
  (cd "$d" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
done
[ "${BUILD_ONLY:-0}" = 1 ] && exit 0

# A wine prefix of the build's own, so that no user settings leak in; the
# first start creates it.
export WINEPREFIX="$PWD/$dir/wineprefix"
export WINEDEBUG=-all
status=0
tests_x64() {
  # Created before the tests, so that parallel first starts do not race.
  wineboot -i >/dev/null 2>&1 || true
  local failed=0
  # Now and then wine fails to start a program at all when two start at
  # once (the test fails in no time, with no output), so a failing test is
  # run once more: a real fault fails both times and fails the run.
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --repeat until-pass:2 || failed=1
  # korvalink.dll as integrators use it, against the in-process printer and
  # the Linux korva-sim of build/.
  if [ ! -x build/korva-sim ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
      cmake --build build -j "$jobs" --target korva-sim || return 1
  fi
  bash scripts/test-dll.sh "$dir" || failed=1
  return $failed
}
korva_timed "$x64" tests_x64 || status=1

# The x86 DLL under 32-bit wine (Debian's wine32, the i386 architecture);
# where 32-bit programs do not run, checked without running it.
tests_x86() {
  local failed=0
  if [ "$KORVA_32BIT" = 0 ]; then
    bash scripts/test-dll.sh --sin-ejecutar "$dir32" || failed=1
    [ "${KORVA_X86_UNIT_TESTS:-0}" = 1 ] && korva_not_run "pruebas unitarias x86"
    return $failed
  fi
  if ! dpkg -s wine32:i386 >/dev/null 2>&1; then
    echo "build-windows.sh: wine32:i386 missing: the x86 DLL is not tried" >&2
    return 1
  fi
  bash scripts/test-dll.sh "$dir32" || failed=1
  if [ "${KORVA_X86_UNIT_TESTS:-0}" = 1 ]; then
    ctest --test-dir "$dir32" --output-on-failure -j "$jobs" --repeat until-pass:2 || failed=1
  fi
  return $failed
}
[ -n "$dir32" ] && { korva_timed "$x86" tests_x86 || status=1; }

# The Windows programs end to end (tests/e2e-win): test programs of the Linux
# build that start these programs under wine in a tmux window, run now that
# build-win is fresh. The Linux build's part is built here when it is not
# there; without tmux the run fails rather than leave them out. An installer
# whose stub is a 32-bit program cannot start where 32-bit does not run.
tests_e2e() {
  local skip=() left_out=()
  if [ "${KORVA_WINE_SERVICE:-0}" != 1 ]; then
    left_out+=(wine-servicio)
    korva_not_run "korva-server como servicio bajo wine (KORVA_WINE_SERVICE=1 lo prueba)"
  fi
  if [ "$KORVA_32BIT" = 0 ]; then
    # Tests labelled wine32 start 32-bit programs (the x86 installer).
    left_out+=(wine32)
    korva_not_run "instalador x86 (programa de 32 bits)"
    if objdump -f "$dir"/korva-*-setup-x64.exe 2>/dev/null | grep -q 'pei-i386'; then
      skip+=(-E '^e2e_win_installer_wine_test$')
      korva_not_run "instalador x64 (su programa de instalación es de 32 bits)"
    fi
  fi
  if ! command -v tmux >/dev/null; then
    echo "build-windows.sh: tmux is missing: the wine end-to-end tests cannot run" >&2
    return 1
  elif ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
           cmake --build build -j "$jobs" --target e2e_win; }; then
    echo "build-windows.sh: the Linux build of the wine end-to-end tests failed" >&2
    return 1
  fi
  [ ${#left_out[@]} -gt 0 ] && skip+=(-LE "^($(IFS='|'; echo "${left_out[*]}"))\$")
  ctest --test-dir build -L wine "${skip[@]}" --no-tests=error --output-on-failure
}
korva_timed "$e2e" tests_e2e || status=1
# The wine server of this prefix would otherwise linger after the tests.
wineserver -k 2>/dev/null || true
exit $status
