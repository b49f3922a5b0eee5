#!/usr/bin/env bash
# Builds korva and starts it against the built-in simulated printer.
# Extra arguments go to korva (for instance: -m kal, -p sim:pim).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target korva >/dev/null
if [ $# -eq 0 ]; then set -- -p sim; fi
exec ./build/korva "$@"
