#!/usr/bin/env bash
# scripts/check-stdcall.sh passes a 32-bit DLL whose calls are __stdcall as
# its .def announces, and fails the same DLL built __cdecl, naming each call.
# Usage: stdcall_check_test.sh SOURCE_DIR I686_GCC I686_OBJDUMP
set -euo pipefail
src=${1:?} gcc=${2:?} objdump=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'LIBRARY prueba.dll\nEXPORTS\n    Suma@8\n    Triple@12\n' >"$work/prueba.def"
for convention in __stdcall __cdecl; do
  "$gcc" -O2 -shared -DCONVENTION=$convention -Wl,--kill-at "$src/tests/c-win/stdcall_fixture.c" \
    -o "$work/$convention.dll"
done
bash "$src/scripts/check-stdcall.sh" "$objdump" "$work/__stdcall.dll" "$work/prueba.def"
if bash "$src/scripts/check-stdcall.sh" "$objdump" "$work/__cdecl.dll" "$work/prueba.def" >"$work/out"; then
  echo "FALLA: la DLL __cdecl pasó la comprobación" >&2
  exit 1
fi
cat "$work/out"
for call in 'Suma: el .def dice @8, la función quita 0 bytes' 'Triple: el .def dice @12, la función quita 0 bytes'; do
  grep -qF "$call" "$work/out" || { echo "FALLA: falta «$call»" >&2; exit 1; }
done
