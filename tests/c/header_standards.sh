#!/usr/bin/env bash
# korvalink.h (and korvalink.hpp for C++) as integrators' compilers see it: copied alone (with the
# version header it includes) into a plain include folder, then compiled
# with every warning as an error under each C and C++ standard, calling
# every declared name so that a declaration a standard refuses shows.
# Usage: header_standards.sh CC CXX SOURCE_INCLUDE GENERATED_INCLUDE
set -euo pipefail
cc=$1 cxx=$2 src=$3 gen=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/include"
cp "$src/korvalink.h" "$src/korvalink.hpp" "$gen/korvalink_version.h" "$work/include/"
cat >"$work/use.c" <<'C'
#include <korvalink.h>
#if !defined(KORVALINK_VERSION_MAJOR) || !defined(KORVALINK_VERSION_MINOR) || \
    !defined(KORVALINK_VERSION_PATCH) || !defined(KORVALINK_VERSION_STRING)
#error version macros missing
#endif
#if KORVALINK_VERSION_NUMBER < 10000
#error version number
#endif
static void KORVALINK_CALL on_byte(int Caracter, int Port, void* User) {
    (void)Caracter; (void)Port; (void)User;
}
int main(void) {
    int h = OpenSimFiscal("kal");
    SetKeepAliveHandlerEx(on_byte, 0);
    (void)KorvaLinkVersion();
    return h < 0 ? 1 : CloseComFiscal(h);
}
C
# C++ sees the C++ extras too.
sed 's/#include <korvalink.h>/#include <korvalink.hpp>/' "$work/use.c" >"$work/use.cpp"
failed=0
for std in c89 c99 c11; do
  if "$cc" -std=$std -Wall -Wextra -pedantic -Werror -I"$work/include" -c "$work/use.c" -o "$work/o.o"
  then echo "ok $std"; else echo "FALLA $std"; failed=1; fi
done
for std in c++98 c++11 c++17; do
  if "$cxx" -std=$std -Wall -Wextra -pedantic -Werror -I"$work/include" -c "$work/use.cpp" -o "$work/o.o"
  then echo "ok $std"; else echo "FALLA $std"; failed=1; fi
done
exit $failed
