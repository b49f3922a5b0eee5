#!/usr/bin/env bash
# What an integrator and a packager get: installs the build into a scratch
# prefix, builds the C example with pkg-config, with find_package and against
# the static library, runs it and the Python example (ctypes) against
# korva-sim --tcp, checks the names the shared library gives out and the
# installed completion, then builds the Debian package and checks it: its
# contents always, and, as root on CI (or with KORVA_INSTALL_DEB=1), a real
# apt-get install, the programs and the manual page, and the removal.
# BUILD_DIR names the build to use (build/, built when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
work=$(mktemp -d)
cmake --build "$build" -j "$jobs" --target korva korva-sim korva-server korvalink_shared korvalink_static \
  >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
passed=0
failed=0
ok() { passed=$((passed + 1)); echo "ok: $*"; }
bad() { failed=$((failed + 1)); echo "FALLA: $*" >&2; }
# check DESCRIPTION COMMAND...: the command must succeed.
check() {
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then ok "$what"; else bad "$what"; cat "$work/out" >&2; fi
}
# korva -u shows the usage text, model keys included, and ends with status 1
# as every start-up that does not reach a printer.
check_usage() {
  local status=0
  "$2" -u >"$work/out" 2>&1 || status=$?
  if [ "$status" = 1 ] && grep -q '^Uso : ' "$work/out" && grep -qw kal "$work/out"; then ok "$1"
  else bad "$1 (estado $status)"; cat "$work/out" >&2; fi
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/korva bin/korva-sim bin/korva-server lib/libkorvalink.so.1 lib/libkorvalink.so \
         lib/libkorvalink.a include/korvalink.h lib/pkgconfig/korvalink.pc \
         lib/cmake/korvalink/korvalinkConfig.cmake share/man/man1/korva.1 \
         share/man/man1/korva-sim.1 share/man/man1/korva-server.1 share/doc/korva/korva.md \
         share/doc/korva/link-protocol.md share/doc/korva/html/korva.html \
         share/bash-completion/completions/korva \
         share/bash-completion/completions/korva-sim share/bash-completion/completions/korva-server; do
  if [ -e "$prefix/$f" ]; then ok "instalado $f"; else bad "falta $f"; fi
done
soname=$(readelf -d "$prefix/lib/libkorvalink.so.1" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
[ "$soname" = libkorvalink.so.1 ] && ok "SONAME $soname" || bad "SONAME '$soname'"

# The shared library gives out exactly the operations of its header: the C
# ones by name, the C++ extras of namespace korvalink.
header=$prefix/include/korvalink.h
sed -n '1,/^}  \/\/ extern "C"/ s/^[a-zA-Z][a-zA-Z *]*[ *]\([A-Z][A-Za-z]*\)(.*/\1/p' "$header" |
  sort >"$work/declared"
nm -D --defined-only "$prefix/lib/libkorvalink.so.1" | awk '{print $3}' | grep -v '^_Z' | sort >"$work/exported_c"
if diff "$work/declared" "$work/exported_c" >"$work/diff"; then
  ok "nm -D: $(wc -l <"$work/declared") operaciones de C, ninguna otra"
else
  bad "nm -D y korvalink.h difieren (< solo en la cabecera, > solo en la biblioteca)"; cat "$work/diff" >&2
fi
nm -D -C --defined-only "$prefix/lib/libkorvalink.so.1" | awk '{$1=$2=""; print substr($0,3)}' |
  grep '(' | sort >"$work/exported_cxx"
while IFS= read -r sym; do
  name=${sym#korvalink::}; name=${name%%(*}
  if [[ $sym == korvalink::* ]] && grep -q "[ :]$name(" "$header"; then ok "nm -D: $sym"
  else bad "nm -D: $sym no es de la cabecera"; fi
done <"$work/exported_cxx"
# The screen and the line editor stay out of the library.
if nm -C "$prefix/lib/libkorvalink.so.1" | grep -E ' (Console::|ShowLine\(|Ask\(|WaitKey\()' >"$work/out"; then
  bad "la biblioteca arrastra la consola"; cat "$work/out" >&2
else
  ok "sin consola ni editor de lineas"
fi

# A simulated printer on a free port; its first line is the address.
mkfifo "$work/sim_in"
"$prefix/bin/korva-sim" --tcp 0 <"$work/sim_in" >"$work/sim_out" 2>&1 &
sim_pid=$!
exec 9>"$work/sim_in"  # held open: korva-sim reads orders from its input
for _ in $(seq 300); do
  [ -s "$work/sim_out" ] && break
  sleep 0.1
done
addr=$(head -n 1 "$work/sim_out")
[[ $addr == 127.0.0.1:* ]] && ok "korva-sim escucha en $addr" || bad "korva-sim no dio su puerto: '$addr'"

# The example's output: the answer and the status words with their bits.
check_status_output() {
  grep -q '^korvalink [0-9]' "$1" && grep -q '^Respuesta: [0-9A-F]\{4\}|[0-9A-F]\{4\}' "$1" &&
    grep -q '^Estado del impresor: [0-9A-F]\{4\}$' "$1" && grep -q '^Estado fiscal: [0-9A-F]\{4\}$' "$1"
}
run_example() {
  local what=$1; shift
  if "$@" >"$work/status" 2>&1 && check_status_output "$work/status"; then
    ok "$what"
  else
    bad "$what"; cat "$work/status" >&2
  fi
}
examples=$prefix/share/doc/korva/examples
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
check "ejemplo C con pkg-config" cc -std=c99 -Wall -Wextra -pedantic -Werror "$examples/c/korva_status.c" \
  $(pkg-config --cflags --libs korvalink) -Wl,-rpath,"$prefix/lib" -o "$work/status_pc"
run_example "ejemplo C (pkg-config) contra korva-sim --tcp" "$work/status_pc" "$addr"
check "ejemplo C con find_package" bash -c "cmake -S '$examples/c' -B '$work/ex' -DCMAKE_PREFIX_PATH='$prefix' &&
  cmake --build '$work/ex'"
run_example "ejemplo C (find_package) contra korva-sim --tcp" "$work/ex/korva_status" "$addr"
check "ejemplo C con la biblioteca estatica" cc -std=c99 "$examples/c/korva_status.c" -I"$prefix/include" \
  "$prefix/lib/libkorvalink.a" -lstdc++ -lm -lpthread -o "$work/status_static"
run_example "ejemplo C estatico, impresor en proceso" "$work/status_static" --sim kal
check "ejemplo C con find_package, estatico" bash -c "cmake -S '$examples/c' -B '$work/ex_static' \
  -DCMAKE_PREFIX_PATH='$prefix' -DKORVA_STATUS_STATIC=ON && cmake --build '$work/ex_static'"
run_example "ejemplo C (korvalink::korvalink_static), impresor en proceso" "$work/ex_static/korva_status" --sim
if ldd "$work/status_static" | grep -q korvalink; then bad "el estatico carga libkorvalink.so"; fi
run_example "ejemplo Python (ctypes) contra korva-sim --tcp" \
  env KORVALINK="$prefix/lib/libkorvalink.so.1" python3 "$examples/python/korva_status.py" "$addr"
run_example "ejemplo Python (ctypes), impresor en proceso" \
  env KORVALINK="$prefix/lib/libkorvalink.so.1" python3 "$examples/python/korva_status.py" --sim
exec 9>&-
kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true
sim_pid=

# The installed completion offers the model keys after -m, asking the
# installed korva.
PATH="$prefix/bin:$PATH" bash --norc --noprofile -c \
  'source "$1"; COMP_WORDS=(korva -m ""); COMP_CWORD=2; _korva; printf "%s\n" "${COMPREPLY[@]}"' \
  bash "$prefix/share/bash-completion/completions/korva" >"$work/keys" 2>&1 || true
grep -qx kal "$work/keys" && ok "completado de -m: $(wc -l <"$work/keys") claves" || { bad "completado de -m"; cat "$work/keys" >&2; }

# The Debian package.
rm -f "$build"/korva_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/korva_*_amd64.deb)
dpkg-deb -I "$deb" >"$work/control"
dpkg-deb -c "$deb" >"$work/contents"
grep -q '^ Depends:.*libc6.*' "$work/control" && grep -q '^ Depends:.*libstdc++6' "$work/control" &&
  ok "dependencias declaradas: $(sed -n 's/^ Depends: //p' "$work/control")" || { bad "Depends"; cat "$work/control" >&2; }
for f in ./usr/bin/korva ./usr/bin/korva-sim ./usr/bin/korva-server ./usr/lib/libkorvalink.so.1 \
         ./usr/include/korvalink.h ./usr/share/man/man1/korva.1 \
         ./usr/share/bash-completion/completions/korva-sim ./usr/lib/pkgconfig/korvalink.pc; do
  grep -q " $f\( \|$\)" "$work/contents" && ok "paquete: $f" || bad "paquete sin $f"
done
# Unpacked into a scratch root, the programs run from there.
dpkg-deb -x "$deb" "$work/root"
check_usage "desempaquetado: korva -u" "$work/root/usr/bin/korva"
check "desempaquetado: korva-sim --help" "$work/root/usr/bin/korva-sim" --help

if [ "$(id -u)" = 0 ] && { [ "${CI:-}" = true ] || [ "${KORVA_INSTALL_DEB:-0}" = 1 ]; }; then
  export DEBIAN_FRONTEND=noninteractive
  # Without the recommended packages: the check needs nothing from the network.
  check "apt-get install ./$(basename "$deb")" apt-get install -y --no-install-recommends "$(realpath "$deb")"
  check_usage "korva -u" /usr/bin/korva
  check "korva-sim --help" /usr/bin/korva-sim --help
  check "man -w korva" man -w korva
  check "ldconfig conoce libkorvalink.so.1" bash -c 'ldconfig -p | grep -q libkorvalink.so.1'
  check "apt-get remove korva" apt-get remove -y korva
  [ ! -e /usr/bin/korva ] && [ ! -e /usr/lib/libkorvalink.so.1 ] && ok "quitado sin restos" ||
    bad "quedan archivos tras quitar el paquete"
  # The ldconfig script keeps the package known to dpkg until purged.
  check "dpkg --purge korva" dpkg --purge korva
  if dpkg -s korva >/dev/null 2>&1; then bad "dpkg aun conoce korva"; else ok "dpkg ya no conoce korva"; fi
else
  echo "test-install.sh: no es root en CI (KORVA_INSTALL_DEB=1 lo fuerza): paquete sin instalar" >&2
fi

echo "install: $passed passed, $failed failed"
[ "$failed" = 0 ]
