#!/usr/bin/env bash
# Builds the fuzzing targets with clang (build-fuzz/) and runs each for a
# bounded time, starting from the seed corpora in tests/fuzz/corpus/.
#
#   scripts/fuzz.sh [seconds-per-target] [target...]
#
# Seconds default to 60; targets default to every tests/fuzz/*_fuzz.cpp.
# New inputs that found new paths are kept in build-fuzz/corpus/<target>/
# (the seeds are left alone). Inputs that crash a target are copied to
# build-fuzz/crashes/, which is named at the end; any crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${JOBS:-$(nproc)}
build=${FUZZ_BUILD_DIR:-build-fuzz}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is needed" >&2
  exit 2
fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" -DKORVA_FUZZ=ON -DKORVA_TESTS=OFF -DKORVA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Inputs stay small: long inputs only slow the search, and the bounds the
# code keeps for huge frames and files are tested on purpose elsewhere.
max_len() {
  case $1 in
    viewer_status_fuzz) echo 1200 ;;
    sequence_play_fuzz) echo 2048 ;;
    sim_state_fuzz) echo 2048 ;;  # a state file of a day with a Z is about 800 bytes
    traza_fuzz) echo 2048 ;;
    # A script of client steps; each input also runs in real time.
    server_request_fuzz) echo 256 ;;
    *) echo 512 ;;
  esac
}

crashes=$build/crashes
mkdir -p "$crashes"
# One target: its report in $build/$t.report, its crashes copied to
# $crashes, and $build/$t.failed when it crashed.
fuzz_one() {
  local t=$1 seeds=tests/fuzz/corpus/$1 work=$build/corpus/$1 scratch
  local dict=()
  mkdir -p "$work" "$seeds"
  if [ -f "tests/fuzz/$t.dict" ]; then dict=(-dict="tests/fuzz/$t.dict"); fi
  rm -f "$build/$t.failed"
  {
    echo "== $t: ${seconds}s"
    # Crashes land in a scratch folder first, so that only this run's are told.
    scratch=$(mktemp -d)
    if ! "$build/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=25 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$scratch/$t-" "${dict[@]}" \
        "$work" "$seeds" >"$build/$t.log" 2>&1; then
      touch "$build/$t.failed"
      tail -n 40 "$build/$t.log"
    fi
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done)' "$build/$t.log" || true
    if compgen -G "$scratch/*" >/dev/null; then cp "$scratch"/* "$crashes"/; fi
    rm -rf "$scratch"
  } >"$build/$t.report" 2>&1
}

# A target searches on one core: as many at once as there are jobs, each
# for its whole time, so the run takes less time and finds as much.
running=0
for t in "${targets[@]}"; do
  if [ $running -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait
failed=()
for t in "${targets[@]}"; do
  cat "$build/$t.report"
  [ -e "$build/$t.failed" ] && failed+=("$t")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in ${failed[*]}; inputs in $crashes (replay: $build/<target> <file>)" >&2
  exit 1
fi
echo "fuzz: no crashes"
