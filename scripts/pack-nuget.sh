#!/usr/bin/env bash
# Makes the NuGet package Korva.Link: the C# library of bindings/dotnet
# compiled with mono's mcs for .NET Framework 4.5 (lib/net45, with its XML
# documentation and mono's map to libkorvalink.so.1), and the native
# libraries in NuGet's runtime layout: runtimes/linux-x64/native/libkorvalink.so
# (stripped), runtimes/win-x64/native/korvalink.dll and win-x86; packed with
# Debian's nuget (its manifest: bindings/dotnet/Korva.Link.nuget.xml, given
# nuget's own name for it in the scratch folder).
# Usage: pack-nuget.sh OUT_DIR LIBKORVALINK_SO [WIN_X64_DLL WIN_X86_DLL]
# (the Windows DLLs are left out when not given: the Linux build alone).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=$1 linux=$2 win64=${3:-} win32=${4:-}
version=$(sed -n 's/^project(korva VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/lib/net45" "$stage/build/net45" "$stage/runtimes/linux-x64/native" "$out"
# mcs's default profile is .NET Framework 4.5's; members without their own
# comment are let through (-nowarn:1591).
mcs -nologo -target:library -optimize+ -nowarn:1591 -out:"$stage/lib/net45/Korva.Link.dll" \
  -doc:"$stage/lib/net45/Korva.Link.xml" "$src"/bindings/dotnet/*.cs >"$stage/mcs.log" 2>&1 ||
  { cat "$stage/mcs.log" >&2; exit 1; }
cp "$src/bindings/dotnet/Korva.Link.dll.config" "$stage/lib/net45/"
cp "$src/bindings/dotnet/Korva.Link.targets" "$stage/build/net45/"
strip --strip-unneeded -o "$stage/runtimes/linux-x64/native/libkorvalink.so" "$linux"
# The DLLs stripped by their own toolchain's strip, as the zips' copies are.
for row in "win-x64:x86_64:$win64" "win-x86:i686:$win32"; do
  rid=${row%%:*} rest=${row#*:}
  dll=${rest#*:}
  [ -n "$dll" ] || continue
  mkdir -p "$stage/runtimes/$rid/native"
  "${rest%%:*}-w64-mingw32-strip" -o "$stage/runtimes/$rid/native/korvalink.dll" "$dll"
done
rm -f "$out/Korva.Link.$version.nupkg"
# nuget writes its settings under HOME; a scratch one keeps the user's clean.
cp "$src/bindings/dotnet/Korva.Link.nuget.xml" "$stage/Korva.Link.nuspec"
HOME=$stage nuget pack "$stage/Korva.Link.nuspec" -BasePath "$stage" -OutputDirectory "$out" \
  -Version "$version" -NonInteractive -NoDefaultExcludes >"$stage/pack.log" 2>&1 ||
  { cat "$stage/pack.log" >&2; exit 1; }
echo "$out/Korva.Link.$version.nupkg"
