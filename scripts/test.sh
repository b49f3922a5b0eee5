#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer; between the two, the
# install into a scratch prefix and the Debian package. Then, where the tools
# are installed (.ci/run installs them), the Windows build with its unit tests
# under wine, and a short run of every fuzzing target. At the end, the time
# of each stage and the total, and what this machine could not run
# (scripts/machine.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
source scripts/machine.sh
trap korva_report EXIT

# Each step only after the one before it passed (korva_timed runs these
# where set -e does not stop them).
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null &&
  cmake --build "$dir" -j "$jobs" &&
  # The wine end-to-end tests run from build-windows.sh, once build-win is
  # built from this tree.
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" -LE wine
}

korva_timed "compilación normal y pruebas" run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# What an integrator installs and a packager ships, from the build above.
if command -v python3 >/dev/null && command -v dpkg-deb >/dev/null && command -v pkg-config >/dev/null; then
  korva_timed "instalación y paquetes" bash scripts/test-install.sh
else
  echo "test.sh: python3, dpkg or pkg-config missing: install check skipped" >&2
  korva_not_run "instalación y paquetes (faltan python3, dpkg o pkg-config)"
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
korva_timed "ASan/UBSan" run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVA_SANITIZE=ON -DKORVA_BENCH=OFF

# ThreadSanitizer over the link's tests alone: links used from several
# threads at once, opened and closed from several threads.
tsan_tests=(link_exchange_test link_transport_test link_errors_test c_link_api_test c_link_c_test c_link_one_exchange_test)
tsan_suite() {
  CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_TSAN=ON \
    -DKORVA_BENCH=OFF >/dev/null &&
  cmake --build build-tsan -j "$jobs" --target "${tsan_tests[@]}" korva-sim &&
  TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
    -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
}
if command -v clang++ >/dev/null; then
  korva_timed TSan tsan_suite
else
  echo "test.sh: clang missing: ThreadSanitizer build skipped" >&2
  korva_not_run "TSan (falta clang)"
fi

if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null \
   && [ -d /usr/src/googletest ]; then
  # Its three stages (x64, x86, wine end to end) are timed inside it.
  bash scripts/build-windows.sh
else
  echo "test.sh: mingw-w64, wine or the googletest sources missing: Windows build skipped" >&2
  korva_not_run "Windows (faltan mingw-w64, wine o las fuentes de googletest)"
fi
# Twenty seconds a target finds what the seeds' neighbourhood hides; long
# runs are done by hand with scripts/fuzz.sh.
if command -v clang++ >/dev/null; then
  korva_timed fuzzing bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
else
  echo "test.sh: clang missing: fuzzing skipped" >&2
  korva_not_run "fuzzing (falta clang)"
fi
