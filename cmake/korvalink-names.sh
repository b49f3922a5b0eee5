#!/bin/sh
# The C names korvalink.h declares, one a line: what the shared library and
# the DLL export, no more. Every C call is declared on one line as
# KORVALINK_API <type> KORVALINK_CALL <Name>(...).
# Usage: korvalink-names.sh HEADER
sed -n '1,/^}  \/\* extern "C"/ s/^KORVALINK_API [^(]* KORVALINK_CALL \([A-Za-z][A-Za-z0-9]*\)(.*/\1/p' "$1"
