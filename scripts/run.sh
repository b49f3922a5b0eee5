#!/usr/bin/env bash
# Builds korva and starts it against the built-in simulated printer.
# Extra arguments go to korva (for instance: -m kal, -p sim:pim).
# The first build takes a while: its progress is shown on one line, and the
# whole output only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
echo "Preparando la compilación de korva..."
if ! cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
  cat "$log"; rm -f "$log"; exit 1
fi
progress() {
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      printf '\rCompilando korva: %3s%%' "${BASH_REMATCH[1]}"
    fi
  done
}
if ! cmake --build build -j "$(nproc)" --target korva 2>&1 | tee "$log" | progress; then
  echo; cat "$log"; rm -f "$log"; exit 1
fi
echo
rm -f "$log"
if [ $# -eq 0 ]; then set -- -p sim; fi
# The build's lines give way to the bench.
[ -t 1 ] && printf '\033[H\033[2J'
exec ./build/korva "$@"
