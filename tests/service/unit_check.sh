#!/usr/bin/env bash
# The systemd unit of korva-server, as systemd itself reads it, and the
# service's start with a configuration file: a wrong line is named and ends
# the program with the status the unit does not restart on.
# Usage: unit_check.sh SOURCE_DIR BUILD_DIR
set -u
src=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
bad() { echo "FALLO: $*" >&2; failed=1; }

# systemd-analyze checks that ExecStart's program exists: the built one.
sed "s|/usr/bin/korva-server|$build/korva-server|" "$src/cmake/package/korva-server@.service" \
  >"$work/korva-server@caja1.service"
if ! systemd-analyze verify --man=no "$work/korva-server@caja1.service" >"$work/verify" 2>&1 ||
   [ -s "$work/verify" ]; then
  bad "systemd-analyze verify"; cat "$work/verify" >&2
fi
grep -q '^ExecStart=/usr/bin/korva-server -f /etc/korva/servidor-%i.conf$' \
  "$src/cmake/package/korva-server@.service" || bad "ExecStart"
grep -q '^RestartPreventExitStatus=2$' "$src/cmake/package/korva-server@.service" ||
  bad "RestartPreventExitStatus"

printf 'impresor = sim\nescucha = 127.0.0.1:0\nclientes = 0\n' >"$work/servidor-caja1.conf"
"$build/korva-server" -f "$work/servidor-caja1.conf" >"$work/out" 2>&1
rc=$?
[ $rc = 2 ] || bad "estado $rc con una configuracion mala (se espera 2)"
grep -q "servidor-caja1.conf, linea 3: valor invalido para 'clientes': 0" "$work/out" ||
  { bad "mensaje"; cat "$work/out" >&2; }
# The example shipped with the package is a valid configuration.
sed 's|^impresor = .*|impresor = sim|; s|^escucha = .*|escucha = 127.0.0.1:0|' \
  "$src/cmake/package/servidor-ejemplo.conf" >"$work/ejemplo.conf"
timeout 5 "$build/korva-server" -f "$work/ejemplo.conf" >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 50); do grep -q '^127.0.0.1:' "$work/out" && break; sleep 0.1; done
grep -q '^127.0.0.1:' "$work/out" || { bad "el ejemplo no arranca"; cat "$work/out" >&2; }
kill -TERM $pid 2>/dev/null
wait $pid
rc=$?
[ $rc = 0 ] || { bad "fin con estado $rc tras SIGTERM"; cat "$work/out" >&2; }
exit $failed
