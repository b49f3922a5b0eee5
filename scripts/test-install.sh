#!/usr/bin/env bash
# What an integrator and a packager get: installs the build into a scratch
# prefix, builds the C example with pkg-config, with find_package and against
# the static library, runs it and the Python example (ctypes) against
# korva-sim --tcp, checks the names the shared library gives out and the
# installed completion, then builds the three Debian packages (libkorvalink1,
# libkorvalink-dev, korva) and checks them: their contents and lintian
# always, and, as root on CI (or with KORVA_INSTALL_DEB=1), a real apt-get
# install, the C example built with pkg-config against the installed
# packages, the programs and the manual page, and the removal and purge.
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
# The guides' HTML pages are installed when cmark-gfm made them (cmake/guides.cmake).
guides=
command -v cmark-gfm >/dev/null && guides=guides
cmake --build "$build" -j "$jobs" --target korva korva-sim korva-server korva-traza korvalink_shared korvalink_static $guides \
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
# The library's folder: lib/ and the multiarch name where the compiler has one.
multiarch=$(cc -print-multiarch 2>/dev/null || true)
libdir=lib${multiarch:+/$multiarch}
for f in bin/korva bin/korva-sim bin/korva-server bin/korva-traza $libdir/libkorvalink.so.1 $libdir/libkorvalink.so \
         $libdir/libkorvalink.a include/korvalink.h include/korvalink.hpp include/korvalink_version.h \
         $libdir/pkgconfig/korvalink.pc \
         $libdir/cmake/korvalink/korvalinkConfig.cmake share/man/man1/korva.1.gz \
         share/man/man1/korva-sim.1.gz share/man/man1/korva-server.1.gz share/man/man1/korva-traza.1.gz \
         share/man/man3/korvalink.3.gz \
         share/doc/korva/korva.md share/doc/korva/html/korva.html \
         share/doc/libkorvalink-dev/link-protocol.md share/bash-completion/completions/korva \
         share/bash-completion/completions/korva-sim share/bash-completion/completions/korva-server \
         share/bash-completion/completions/korva-traza share/doc/korva/copyright share/doc/libkorvalink1/changelog.gz; do
  if [ -e "$prefix/$f" ]; then ok "instalado $f"; else bad "falta $f"; fi
done
soname=$(readelf -d "$prefix/$libdir/libkorvalink.so.1" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
[ "$soname" = libkorvalink.so.1 ] && ok "SONAME $soname" || bad "SONAME '$soname'"

# The shared library gives out exactly the operations of its header: the C
# ones by name, the C++ extras of namespace korvalink (korvalink.hpp).
header=$prefix/include/korvalink.h
sh cmake/korvalink-names.sh "$header" | sort >"$work/declared"
nm -D --defined-only "$prefix/$libdir/libkorvalink.so.1" | awk '{print $3}' | grep -v '^_Z' | sort >"$work/exported_c"
if diff "$work/declared" "$work/exported_c" >"$work/diff"; then
  ok "nm -D: $(wc -l <"$work/declared") operaciones de C, ninguna otra"
else
  bad "nm -D y korvalink.h difieren (< solo en la cabecera, > solo en la biblioteca)"; cat "$work/diff" >&2
fi
nm -D -C --defined-only "$prefix/$libdir/libkorvalink.so.1" | awk '{$1=$2=""; print substr($0,3)}' |
  grep '(' | sort >"$work/exported_cxx"
while IFS= read -r sym; do
  name=${sym#korvalink::}; name=${name%%(*}
  if [[ $sym == korvalink::* ]] && grep -q "[ :]$name(" "$prefix/include/korvalink.hpp"; then ok "nm -D: $sym"
  else bad "nm -D: $sym no es de la cabecera"; fi
done <"$work/exported_cxx"
# The screen and the line editor stay out of the library.
if nm -C "$prefix/$libdir/libkorvalink.so.1" | grep -E ' (Console::|ShowLine\(|Ask\(|WaitKey\()' >"$work/out"; then
  bad "la biblioteca arrastra la consola"; cat "$work/out" >&2
else
  ok "sin consola ni editor de lineas"
fi

# start_sim PROGRAM: a simulated printer on a free port; its first line is
# the address (addr).
start_sim() {
  rm -f "$work/sim_in" "$work/sim_out"
  mkfifo "$work/sim_in"
  "$1" --tcp 0 <"$work/sim_in" >"$work/sim_out" 2>&1 &
  sim_pid=$!
  exec 9>"$work/sim_in"  # held open: korva-sim reads orders from its input
  for _ in $(seq 300); do
    [ -s "$work/sim_out" ] && break
    sleep 0.1
  done
  addr=$(head -n 1 "$work/sim_out")
  [[ $addr == 127.0.0.1:* ]] && ok "korva-sim escucha en $addr" || bad "korva-sim no dio su puerto: '$addr'"
}
stop_sim() {
  exec 9>&-
  kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true
  sim_pid=
}
start_sim "$prefix/bin/korva-sim"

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
examples=$prefix/share/doc/libkorvalink-dev/examples
export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
flags=$(pkg-config --cflags --libs korvalink)
[[ $flags == *"-I$prefix/include"* && $flags == *"-L$prefix/$libdir"* && $flags != *..* ]] &&
  ok "pkg-config: $flags" || bad "pkg-config da '$flags'"
check "ejemplo C con pkg-config" cc -std=c99 -Wall -Wextra -pedantic -Werror "$examples/c/korva_status.c" \
  $(pkg-config --cflags --libs korvalink) -Wl,-rpath,"$prefix/$libdir" -o "$work/status_pc"
run_example "ejemplo C (pkg-config) contra korva-sim --tcp" "$work/status_pc" "$addr"
check "ejemplo C con find_package" bash -c "cmake -S '$examples/c' -B '$work/ex' -DCMAKE_PREFIX_PATH='$prefix' &&
  cmake --build '$work/ex'"
run_example "ejemplo C (find_package) contra korva-sim --tcp" "$work/ex/korva_status" "$addr"
check "ejemplo C con la biblioteca estatica" cc -std=c99 "$examples/c/korva_status.c" -I"$prefix/include" \
  "$prefix/$libdir/libkorvalink.a" -lstdc++ -lm -lpthread -o "$work/status_static"
run_example "ejemplo C estatico, impresor en proceso" "$work/status_static" --sim kal
check "ejemplo C con find_package, estatico" bash -c "cmake -S '$examples/c' -B '$work/ex_static' \
  -DCMAKE_PREFIX_PATH='$prefix' -DKORVA_STATUS_STATIC=ON && cmake --build '$work/ex_static'"
run_example "ejemplo C (korvalink::korvalink_static), impresor en proceso" "$work/ex_static/korva_status" --sim
if ldd "$work/status_static" | grep -q korvalink; then bad "el estatico carga libkorvalink.so"; fi
run_example "ejemplo Python (ctypes) contra korva-sim --tcp" \
  env KORVALINK="$prefix/$libdir/libkorvalink.so.1" python3 "$examples/python/korva_status.py" "$addr"
run_example "ejemplo Python (ctypes), impresor en proceso" \
  env KORVALINK="$prefix/$libdir/libkorvalink.so.1" python3 "$examples/python/korva_status.py" --sim
# The ticket examples: a whole ticket, the same in C, Python and C#.
run_ticket() {
  local what=$1; shift
  if "$@" >"$work/ticket" 2>&1 && grep -q '^subtotal: 00000002 items, 13.00$' "$work/ticket" &&
     grep -q '^ticket [0-9]\{8\} impreso$' "$work/ticket"; then
    ok "$what"
  else
    bad "$what"; cat "$work/ticket" >&2
  fi
}
check "ejemplo C del ticket con pkg-config" cc -std=c89 -Wall -Wextra -pedantic -Werror \
  "$examples/c/korva_ticket.c" $(pkg-config --cflags --libs korvalink) -Wl,-rpath,"$prefix/$libdir" \
  -o "$work/ticket_c"
run_ticket "ticket en C contra korva-sim --tcp" "$work/ticket_c" "$addr"
run_ticket "ticket en C, impresor en proceso" "$work/ticket_c" --sim kal
run_ticket "ticket en Python contra korva-sim --tcp" \
  env KORVALINK="$prefix/$libdir/libkorvalink.so.1" python3 "$examples/python/korva_ticket.py" "$addr"
run_ticket "ticket en Python, impresor en proceso" \
  env KORVALINK="$prefix/$libdir/libkorvalink.so.1" python3 "$examples/python/korva_ticket.py" --sim kal
if command -v mcs >/dev/null && command -v mono >/dev/null; then
  check "ejemplo C# compilado con mcs" mcs -nologo "$examples/csharp/KorvaTicket.cs" \
    -out:"$work/KorvaTicket.exe"
  # With the runtime package's file alone (no libkorvalink.so of -dev).
  mkdir -p "$work/runtime"
  cp -L "$prefix/$libdir/libkorvalink.so.1" "$work/runtime/"
  run_ticket "ticket en C# (P/Invoke) contra korva-sim --tcp, solo libkorvalink.so.1" \
    env LD_LIBRARY_PATH="$work/runtime" mono "$work/KorvaTicket.exe" "$addr"
  run_ticket "ticket en C# (P/Invoke), impresor en proceso, solo libkorvalink.so.1" \
    env LD_LIBRARY_PATH="$work/runtime" mono "$work/KorvaTicket.exe" --sim kal
else
  bad "mono-mcs y mono-runtime hacen falta para el ejemplo C#"
fi
stop_sim

# The installed completion offers the model keys after -m, asking the
# installed korva.
PATH="$prefix/bin:$PATH" bash --norc --noprofile -c \
  'source "$1"; COMP_WORDS=(korva -m ""); COMP_CWORD=2; _korva; printf "%s\n" "${COMPREPLY[@]}"' \
  bash "$prefix/share/bash-completion/completions/korva" >"$work/keys" 2>&1 || true
grep -qx kal "$work/keys" && ok "completado de -m: $(wc -l <"$work/keys") claves" || { bad "completado de -m"; cat "$work/keys" >&2; }

# The Debian packages, one a component.
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(korva VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
debs=()
for pkg in libkorvalink1 libkorvalink-dev korva; do
  deb=$build/${pkg}_${version}_$arch.deb
  if [ -f "$deb" ]; then debs+=("$deb"); ok "paquete $(basename "$deb") ($(stat -c %s "$deb") bytes)"
  else bad "cpack no hizo $(basename "$deb")"; fi
done
[ ${#debs[@]} = 3 ] || { echo "install: $passed passed, $failed failed"; exit 1; }
lib_deb=${debs[0]} dev_deb=${debs[1]} korva_deb=${debs[2]}
# contents PACKAGE FILE...: the package holds each file.
contents() {
  local deb=$1; shift
  dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
  for f; do grep -qx "./usr/$f" "$work/contents" && ok "$(basename "$deb"): $f" || bad "$(basename "$deb") sin $f"; done
}
ma=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
contents "$lib_deb" $ma/libkorvalink.so.1 share/doc/libkorvalink1/copyright share/doc/libkorvalink1/changelog.gz
contents "$dev_deb" include/korvalink.h include/korvalink_version.h $ma/libkorvalink.so $ma/libkorvalink.a $ma/pkgconfig/korvalink.pc \
  $ma/cmake/korvalink/korvalinkConfig.cmake share/doc/libkorvalink-dev/examples/c/korva_status.c \
  share/man/man3/korvalink.3.gz
contents "$korva_deb" bin/korva bin/korva-sim bin/korva-server bin/korva-traza share/man/man1/korva.1.gz \
  share/bash-completion/completions/korva-sim share/doc/korva/copyright share/korva/alertas.yml \
  share/doc/korva/servidor-ejemplo.conf
dpkg-deb -c "$korva_deb" | awk '{print $6}' | grep -qx './lib/systemd/system/korva-server@.service' &&
  ok "$(basename "$korva_deb"): korva-server@.service" || bad "$(basename "$korva_deb") sin korva-server@.service"
dpkg-deb --ctrl-tarfile "$lib_deb" | tar -xO ./shlibs >"$work/shlibs"
grep -qx "libkorvalink 1 libkorvalink1 (>= $version)" "$work/shlibs" && ok "shlibs: $(cat "$work/shlibs")" ||
  { bad "shlibs"; cat "$work/shlibs" >&2; }
for deb in "${debs[@]}"; do
  echo "$(dpkg-deb -f "$deb" Package): Depends: $(dpkg-deb -f "$deb" Depends)"
done
# The archive ships without its debug information.
dpkg-deb --fsys-tarfile "$dev_deb" | tar -xO "./usr/$ma/libkorvalink.a" >"$work/static.a"
if readelf -S -W "$work/static.a" | grep -q '\.debug_'; then bad "libkorvalink.a con informacion de depuracion"
else ok "libkorvalink.a sin informacion de depuracion ($(stat -c %s "$work/static.a") bytes)"; fi
if command -v lintian >/dev/null; then
  # Only errors and warnings fail; overrides are listed with their reasons,
  # so that none hides unread. One run for the three is the quicker.
  if lintian --fail-on error,warning --show-overrides "${debs[@]}" >"$work/lintian" 2>&1; then
    ok "lintian: sin errores ni avisos en los tres paquetes"
  else
    bad "lintian"
  fi
  grep -v '^running with root' "$work/lintian" >&2 || true
else
  echo "test-install.sh: lintian no instalado: paquetes sin revisar" >&2
fi
# Unpacked into a scratch root, the programs run from there.
dpkg-deb -x "$korva_deb" "$work/root"
check_usage "desempaquetado: korva -u" "$work/root/usr/bin/korva"
check "desempaquetado: korva-sim --help" "$work/root/usr/bin/korva-sim" --help
check "desempaquetado: korva-traza --help" "$work/root/usr/bin/korva-traza" --help

if [ "$(id -u)" = 0 ] && { [ "${CI:-}" = true ] || [ "${KORVA_INSTALL_DEB:-0}" = 1 ]; }; then
  export DEBIAN_FRONTEND=noninteractive
  # Without the recommended packages: the check needs nothing from the network.
  check "apt-get install de los tres paquetes" apt-get install -y --no-install-recommends \
    "$(realpath "$lib_deb")" "$(realpath "$dev_deb")" "$(realpath "$korva_deb")"
  check "ldconfig conoce libkorvalink.so.1" bash -c 'ldconfig -p | grep -q libkorvalink.so.1'
  unset PKG_CONFIG_PATH
  # From /usr the flags are the library's name alone: the header and the
  # library sit in the compiler's own folders.
  flags=$(pkg-config --cflags --libs korvalink 2>&1 | xargs)
  [ "$flags" = -lkorvalink ] && ok "pkg-config de los paquetes: $flags" || bad "pkg-config de los paquetes: '$flags'"
  check "ejemplo C con pkg-config contra los paquetes" cc -std=c99 -Wall -Wextra -pedantic -Werror \
    /usr/share/doc/libkorvalink-dev/examples/c/korva_status.c $(pkg-config --cflags --libs korvalink) \
    -o "$work/status_deb"
  start_sim /usr/bin/korva-sim
  run_example "ejemplo C de los paquetes contra /usr/bin/korva-sim --tcp" "$work/status_deb" "$addr"
  stop_sim
  check_usage "korva -u" /usr/bin/korva
  check "korva-sim --help" /usr/bin/korva-sim --help
  check "man -w korva" man -w korva
  # The service's own user, in dialout for the serial ports; nothing enabled.
  id -nG korva 2>/dev/null | grep -qw dialout && ok "usuario korva en dialout" || bad "usuario korva en dialout"
  check "man -w 3 korvalink" man -w 3 korvalink
  check "apt-get remove" apt-get remove -y korva libkorvalink-dev libkorvalink1
  [ ! -e /usr/bin/korva ] && [ ! -e "/usr/$ma/libkorvalink.so.1" ] && [ ! -e /usr/include/korvalink.h ] &&
    ok "quitados sin restos" || bad "quedan archivos tras quitar los paquetes"
  check "dpkg --purge" dpkg --purge korva libkorvalink-dev libkorvalink1
  for pkg in korva libkorvalink-dev libkorvalink1; do
    if dpkg -s "$pkg" >/dev/null 2>&1; then bad "dpkg aun conoce $pkg"; else ok "dpkg ya no conoce $pkg"; fi
  done
  ldconfig -p | grep -q libkorvalink && bad "ldconfig aun conoce libkorvalink" || ok "ldconfig ya no la conoce"
else
  echo "test-install.sh: no es root en CI (KORVA_INSTALL_DEB=1 lo fuerza): paquetes sin instalar" >&2
fi

echo "install: $passed passed, $failed failed"
[ "$failed" = 0 ]
