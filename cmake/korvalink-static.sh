#!/bin/sh
# Links korvalink's parts into one object in which only the header's names
# stay global: the C names of the map, and the library's own namespace.
# Weak names stay too: they are the C++ runtime's inline copies, which a
# C++ program may share, and which never clash.
# Usage: korvalink-static.sh CXX OBJCOPY MAP OUT OBJECT...
set -e
cxx=$1 objcopy=$2 map=$3 out=$4
shift 4
keep=$out.keep
sed -n 's/^ *\([A-Za-z][A-Za-z0-9_*]*\);$/\1/p' "$map" >"$keep"
printf '%s\n' '_ZN9korvalink*' '_ZNK9korvalink*' '_ZTVN9korvalink*' '_ZTIN9korvalink*' \
  '_ZTSN9korvalink*' >>"$keep"
"$cxx" -r -nostdlib -o "$out" "$@"
nm --defined-only -g "$out" | awk '$2 ~ /^[WVu]$/ {print $3}' >>"$keep"
"$objcopy" --wildcard --keep-global-symbols="$keep" "$out"
