#!/usr/bin/env bash
# An x86 DLL's calls as its .def announces them, read from the machine code
# without running it: for every exported function, each way out (ret, or a
# jump into another function that is then followed) takes off the stack the
# N bytes of its name@N in the .def. A __stdcall function ends in "ret $N",
# a __cdecl one in a bare "ret" and leaves the caller's stack N bytes off:
# a program built with the .def's declaration then crashes, or worse, goes
# on with a wrong stack. Every name of the .def must carry @N.
# Usage: check-stdcall.sh OBJDUMP DLL DEF   (OBJDUMP: i686-w64-mingw32-objdump)
set -euo pipefail
objdump=${1:?uso: check-stdcall.sh OBJDUMP DLL DEF} dll=${2:?} def=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name -> its address: the export name table gives each name its slot in
# the address table, which gives the address from the image's base.
"$objdump" -p "$dll" >"$work/headers"
base=$(awk '$1 == "ImageBase" { print $2 }' "$work/headers")
sed -n '/^Export Address Table -- Ordinal Base/,/^$/ s/^\s*\[ *\([0-9]*\)\] +base\[ *[0-9]*\] \([0-9a-f]*\) Export RVA$/\1 \2/p' \
  "$work/headers" >"$work/slots"
sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/ s/^\s*\[ *\([0-9]*\)\] \(.*\)$/\1 \2/p' "$work/headers" >"$work/names"
[ -n "$base" ] && [ -s "$work/slots" ] && [ -s "$work/names" ] || {
  echo "$dll: sin tabla de exportaciones legible" >&2
  exit 1
}
while read -r slot name; do
  rva=$(awk -v s="$slot" '$1 == s { print $2 }' "$work/slots")
  printf '%s %08x\n' "$name" $((16#$base + 16#$rva))
done <"$work/names" >"$work/addresses"

# The disassembly, then one verdict per name of the .def.
"$objdump" -d --no-show-raw-insn "$dll" >"$work/code"
awk '
  FNR == 1 { file++ }
  file == 1 { at[$1] = $2; next }
  file == 2 {
    # A function starts at a label line "address <symbol>:".
    if ($0 ~ /^[0-9a-f]+ <[^>]*>:$/) { fn = $1; next }
    if (fn == "") next
    split($0, part, "\t")
    insn = part[2]
    if (insn ~ /^(rep[z]? )?ret[lw]? *(\$0x[0-9a-f]+)?$/) {
      n = 0
      if (match(insn, /\$0x[0-9a-f]+/)) n = hex(substr(insn, RSTART + 3, RLENGTH - 3))
      outs[fn] = outs[fn] " " n
    } else if (insn ~ /^jmp +[0-9a-f]+ <[^+>]*>$/) {
      split(insn, w, " ")
      jumps[fn] = jumps[fn] " " w[2]
    }
    next
  }
  file == 3 && /^ +[^ ;]/ { judge($1) }
  function judge(entry,   name, want, k, i, each) {
    checked++
    if (entry !~ /@[0-9]+$/) { print "no es __stdcall (sin @N en el .def): " entry; bad++; return }
    name = entry; sub(/@[0-9]+$/, "", name)
    want = entry; sub(/^.*@/, "", want)
    if (!(name in at)) { print "no se exporta: " name; bad++; return }
    split("", seen); found = ""
    collect(at[name], 0)
    if (found == "") { print name ": no se halla su ret"; bad++; return }
    k = split(found, each, " ")
    for (i = 1; i <= k; i++)
      if (each[i] != want) {
        print name ": el .def dice @" want ", la función quita " each[i] " bytes (ret" \
              (each[i] == 0 ? "" : " $" each[i]) ")"
        bad++
        return
      }
  }
  # The ways out of the function at a, and of the functions it jumps into.
  function collect(a, depth,   k, j, t) {
    if (a in seen || depth > 8) return
    seen[a] = 1
    found = found outs[a]
    k = split(jumps[a], t, " ")
    for (j = 1; j <= k; j++) collect(t[j], depth + 1)
  }
  function hex(s,   v, i) {
    v = 0
    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
    return v
  }
  END {
    if (bad) exit 1
    print "las " checked " funciones quitan de la pila los bytes de su @N"
  }
' "$work/addresses" "$work/code" "$def"
