#!/usr/bin/env bash
# korvalink.dll of a Windows build folder (build-win for x64, build-win32 for
# x86) as an integrator gets it: it exports exactly the C names of
# korvalink.h, undecorated (x86: from __stdcall functions, @N in the .def);
# it needs only system DLLs; then, under wine, the C link test and the status
# example linked through the import library (the mingw one and the one for
# Microsoft's linker) and a program that loads it with LoadLibrary, against
# the in-process printer and against the Linux korva-sim --tcp 0 (build/);
# then the zip's developer kit: its files, and a C program built with its
# CMake package through the mingw toolchain, with the DLL and statically.
# With --sin-ejecutar, or for x86 where 32-bit programs do not run
# (scripts/machine.sh), only what is read from the files: the exports, the
# calling convention in the machine code, the DLLs it needs.
# Usage: test-dll.sh [--sin-ejecutar] BUILD_DIR   (WINEPREFIX may name a prefix to share)
set -euo pipefail
cd "$(dirname "$0")/.."
run=1
[ "${1:-}" = --sin-ejecutar ] && { run=0; shift; }
dir=${1:?uso: test-dll.sh [--sin-ejecutar] CARPETA_DE_BUILD}
source scripts/machine.sh
export WINEPREFIX=${WINEPREFIX:-$PWD/$dir/wineprefix}
export WINEDEBUG=-all
work=$(mktemp -d)
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
  rm -rf "$work"
  korva_report
}
trap cleanup EXIT
passed=0
failed=0
ok() { passed=$((passed + 1)); echo "ok: $*"; }
bad() { failed=$((failed + 1)); echo "FALLA: $*" >&2; }
check() {
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then ok "$what"; else bad "$what"; cat "$work/out" >&2; fi
}

dll=$dir/korvalink.dll def=$dir/korvalink.def
if objdump -f "$dll" | grep -q 'pei-i386'; then arch=x86 prefix=i686-w64-mingw32; else arch=x64 prefix=x86_64-w64-mingw32; fi
echo "korvalink.dll $arch: $(stat -c %s "$dll") bytes"

# The exports: the header's C names, no other, none decorated.
sh cmake/korvalink-names.sh source/link/include/korvalink.h | sort >"$work/declared"
objdump -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/ s/^\s*\[ *[0-9]*\] //p' | sort >"$work/exported"
if [ -s "$work/declared" ] && diff "$work/declared" "$work/exported" >"$work/diff"; then
  ok "exporta las $(wc -l <"$work/declared") funciones de C de korvalink.h, sin decorar, ninguna otra"
else
  bad "exportaciones y korvalink.h difieren (< cabecera, > DLL)"; cat "$work/diff" >&2
fi
# x86: each is __stdcall, so the .def carries its bytes, and the code of each
# takes them off the stack; x64 has one convention.
if [ $arch = x86 ]; then
  grep -q '^    [A-Za-z0-9]*$' "$def" && bad "x86: un nombre del .def sin @N (no es __stdcall)" || ok "x86: todas __stdcall (@N en el .def)"
  check "x86: cada función quita de la pila los bytes de su @N (ret \$N)" \
    bash scripts/check-stdcall.sh "$prefix-objdump" "$dll" "$def"
else
  grep -q '@' "$def" && bad "x64: nombres decorados en el .def" || ok "x64: .def sin decorar"
fi
# Only system DLLs: no C++ runtime, libgcc or winpthread beside it.
objdump -p "$dll" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u >"$work/imports"
if grep -qvxE 'kernel32\.dll|msvcrt\.dll|ws2_32\.dll|shlwapi\.dll|advapi32\.dll|user32\.dll|api-ms-win-.*\.dll' \
   "$work/imports"; then
  bad "necesita DLL que no son del sistema: $(tr '\n' ' ' <"$work/imports")"
else
  ok "solo DLL del sistema: $(tr '\n' ' ' <"$work/imports")"
fi

# What a developer builds against it, built here whether or not it can run:
# the status example through the import library for Microsoft's linker,
# linked by mingw's (both read the same import archives), and the ticket
# example from the zip's desarrollo\ folder alone (header, import library).
cp "$dll" "$work/"
check "$arch: ejemplo C enlazado con korvalink.lib" "$prefix-gcc-posix" -std=c99 -Wall -Werror \
  examples/c/korva_status.c -I source/link/include -I "$dir/generated/link" "$dir/korvalink.lib" \
  -o "$work/status_lib.exe"
zip=$(ls "$dir"/korva-*-windows-$arch.zip 2>/dev/null | head -n 1)
dev=
if [ -n "$zip" ]; then
  unzip -q "$zip" -d "$work/zip"
  dev=$(echo "$work"/zip/*/desarrollo)
  check "$arch: ejemplo del ticket con lo del zip" "$prefix-gcc-posix" -std=c89 -Wall -Werror \
    "$dev/ejemplos/c/korva_ticket.c" -I "$dev/include" "$dev/lib/libkorvalink.dll.a" -o "$dev/ticket.exe"
else
  bad "$arch: no hay zip en $dir"
fi

if [ $run = 1 ] && [ $arch = x86 ] && [ "$KORVA_32BIT" = 0 ]; then run=0; fi
if [ $run = 0 ]; then
  if [ $arch = x86 ]; then
    korva_not_run "korvalink.dll x86 bajo wine (prueba C, ejemplos, LoadLibrary, ticket del zip)"
  fi
  echo "dll $arch (sin ejecutar): $passed passed, $failed failed"
  [ "$failed" = 0 ]
  exit
fi

# The Linux simulator on a free port; its first line is the address.
mkfifo "$work/sim_in"
build/korva-sim --tcp 0 <"$work/sim_in" >"$work/sim_out" 2>&1 &
sim_pid=$!
exec 9>"$work/sim_in"
for _ in $(seq 300); do [ -s "$work/sim_out" ] && break; sleep 0.1; done
addr=$(head -n 1 "$work/sim_out")
[[ $addr == 127.0.0.1:* ]] && ok "korva-sim (Linux) escucha en $addr" || bad "korva-sim no dio su puerto: '$addr'"

status_ok() { grep -q '^Respuesta: [0-9A-F]\{4\}|[0-9A-F]\{4\}' "$work/out"; }
run_status() {
  local what=$1; shift
  if wine "$@" >"$work/out" 2>&1 && status_ok; then ok "$what"; else bad "$what"; cat "$work/out" >&2; fi
}
wineboot -i >/dev/null 2>&1 || true
check "$arch: prueba C del enlace (biblioteca de importacion)" wine "$dir/c_link_c_test.exe"
run_status "$arch: ejemplo C (libkorvalink.dll.a), impresor en proceso" "$dir/korva_status.exe" --sim kal
run_status "$arch: ejemplo C (libkorvalink.dll.a) contra korva-sim --tcp" "$dir/korva_status.exe" "$addr"
check "$arch: LoadLibrary/GetProcAddress, impresor en proceso y korva-sim --tcp" \
  wine "$dir/c_loadlibrary_test.exe" "$dll" "$def" "$addr"
run_status "$arch: ejemplo C (korvalink.lib) contra korva-sim --tcp" "$work/status_lib.exe" "$addr"
# The zip's ticket example, run beside its DLL.
if [ -n "$dev" ]; then
  ticket_ok() { grep -q '^ticket [0-9]\{8\} impreso' "$work/out"; }
  for where in "--sim kal" "$addr"; do
    # shellcheck disable=SC2086
    if wine "$dev/ticket.exe" $where >"$work/out" 2>&1 && ticket_ok; then ok "$arch: ticket del zip ($where)"
    else bad "$arch: ticket del zip ($where)"; cat "$work/out" >&2; fi
  done
  # The rest of the developer kit: the manual page, the static library, the
  # CMake package, the Python wheel with this DLL, the NuGet package with
  # both DLLs and the Linux library.
  if [ $arch = x64 ]; then tag=win_amd64 bits=64; else tag=win32 bits=32; fi
  for f in manuales/korvalink.html lib/libkorvalink.a lib/cmake/korvalink/korvalinkConfig.cmake \
           lib/cmake/korvalink/korvalinkConfigVersion.cmake ejemplos/c/CMakeLists.txt \
           "python/korvalink-*-py3-none-$tag.whl" python/python.md "nuget/Korva.Link.*.nupkg" nuget/dotnet.md; do
    # shellcheck disable=SC2086
    if ls "$dev"/$f >/dev/null 2>&1; then ok "$arch: desarrollo/$f"; else bad "$arch: falta desarrollo/$f"; fi
  done
  grep -q 'OpenSimFiscal' "$dev/manuales/korvalink.html" && ok "$arch: korvalink.html describe las funciones" ||
    bad "$arch: korvalink.html sin OpenSimFiscal"
  exports() { objdump -p "$1" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/ s/^\s*\[ *[0-9]*\] //p' | sort; }
  exports "$dev/korvalink.dll" >"$work/zip_exports"
  # kit_dll WHAT ARCHIVE MEMBER FORMAT: the DLL in the archive is one of this
  # architecture and exports what the zip's DLL exports.
  kit_dll() {
    rm -f "$work/kit.dll"
    unzip -p "$2" "$3" >"$work/kit.dll" 2>/dev/null || true
    if [ -s "$work/kit.dll" ] && objdump -f "$work/kit.dll" | grep -q "$4" &&
       exports "$work/kit.dll" | diff -q - "$work/zip_exports" >/dev/null; then ok "$arch: $1"
    else bad "$arch: $1"; fi
  }
  if [ $arch = x64 ]; then format=pei-x86-64; else format=pei-i386; fi
  kit_dll "la rueda de Python lleva korvalink.dll" "$(ls "$dev"/python/*.whl | head -n 1)" korvalink/korvalink.dll $format
  nupkg=$(ls "$dev"/nuget/*.nupkg 2>/dev/null | head -n 1)
  if [ -n "$nupkg" ]; then
    kit_dll "Korva.Link lleva la DLL en runtimes/win-$arch/native" "$nupkg" "runtimes/win-$arch/native/korvalink.dll" $format
    unzip -l "$nupkg" >"$work/nupkg"
    for f in lib/net45/Korva.Link.dll runtimes/win-x64/native/korvalink.dll runtimes/win-x86/native/korvalink.dll \
             runtimes/linux-x64/native/libkorvalink.so; do
      grep -q " $f\$" "$work/nupkg" && ok "$arch: Korva.Link: $f" || bad "$arch: Korva.Link sin $f"
    done
  fi
  # A program of the developer's built with the kit's CMake package through
  # the mingw toolchain (the C examples' CMakeLists.txt), against the DLL and
  # against the static library, run under wine.
  for kind in OFF ON; do
    out=$work/cmake_$kind
    if cmake -S "$dev/ejemplos/c" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw$bits.cmake" \
         -Dkorvalink_DIR="$dev/lib/cmake/korvalink" -DKORVA_STATUS_STATIC=$kind >"$work/out" 2>&1 &&
       cmake --build "$out" >>"$work/out" 2>&1; then
      ok "$arch: find_package(korvalink) del zip (estatica $kind)"
    else
      bad "$arch: find_package(korvalink) del zip (estatica $kind)"; cat "$work/out" >&2; continue
    fi
    [ $kind = OFF ] && cp "$dev/korvalink.dll" "$out/"
    if wine "$out/korva_ticket.exe" --sim kal >"$work/out" 2>&1 && ticket_ok; then ok "$arch: ticket de CMake (estatica $kind)"
    else bad "$arch: ticket de CMake (estatica $kind)"; cat "$work/out" >&2; fi
  done
fi

exec 9>&-
kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true
sim_pid=
echo "dll $arch: $passed passed, $failed failed"
[ "$failed" = 0 ]
