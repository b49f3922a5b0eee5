#!/bin/sh
# Writes korvalink.def: the C names of korvalink.h, each as the DLL exports
# it. On x86 a __stdcall name carries its argument bytes (Name@8), which the
# linker's --kill-at and dlltool -k take off the exported name while the
# import libraries keep them, as a __stdcall caller asks for _Name@8; on x64
# the name is bare. The bytes are read from the compiled objects, so a name
# the header declares and no object defines fails here.
# Usage: korvalink-def.sh HEADER NM OUT OBJECT...
set -e
header=$1 nm=$2 out=$3
shift 3
defined=$out.defined
"$nm" -g --defined-only "$@" | awk '$2 == "T" {print $3}' >"$defined"
{
  echo "LIBRARY korvalink.dll"
  echo "EXPORTS"
  for name in $(sh "$(dirname "$0")/korvalink-names.sh" "$header"); do
    decorated=$(grep -E -m1 "^_?$name(@[0-9]+)?\$" "$defined" | sed 's/^_//') || true
    if [ -z "$decorated" ]; then
      echo "korvalink-def.sh: $name is declared in korvalink.h and defined by no object" >&2
      exit 1
    fi
    echo "    $decorated"
  done
} >"$out.new"
mv "$out.new" "$out"
rm -f "$defined"
