#!/usr/bin/env bash
# The Korva.Link NuGet package as a C# developer gets it: packed
# (scripts/pack-nuget.sh, with the build's libkorvalink.so.1), its layout
# checked, then tests/dotnet/LinkTest.cs compiled against the package's own
# assembly and run under mono against korva-sim --tcp 0 and the printer in
# the process.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
package=$(bash "$src/scripts/pack-nuget.sh" "$work/out" "$build/lib/libkorvalink.so.1")
mkdir "$work/pkg" "$work/app"
(cd "$work/pkg" && unzip -q "$package")
for f in Korva.Link.nuspec lib/net45/Korva.Link.dll lib/net45/Korva.Link.xml lib/net45/Korva.Link.dll.config \
         build/net45/Korva.Link.targets runtimes/linux-x64/native/libkorvalink.so; do
  [ -f "$work/pkg/$f" ] || { echo "FALLA: el paquete no tiene $f" >&2; exit 1; }
done
grep -q '<id>Korva.Link</id>' "$work/pkg/Korva.Link.nuspec"
cp "$work/pkg/lib/net45/Korva.Link.dll" "$work/pkg/lib/net45/Korva.Link.dll.config" "$work/app/"
mcs -nologo -r:"$work/app/Korva.Link.dll" -out:"$work/app/LinkTest.exe" "$src/tests/dotnet/LinkTest.cs"
mkfifo "$work/sim_in"
"$build/korva-sim" --tcp 0 <"$work/sim_in" >"$work/sim_out" &
sim_pid=$!
exec 9>"$work/sim_in"  # held open: korva-sim reads orders from its input
for _ in $(seq 300); do [ -s "$work/sim_out" ] && break; sleep 0.1; done
# mono maps korvalink to libkorvalink.so.1 (the package's .config): the build's.
LD_LIBRARY_PATH="$build/lib" mono "$work/app/LinkTest.exe" "$(head -n 1 "$work/sim_out")"
