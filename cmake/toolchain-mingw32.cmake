# Cross build of the 32-bit (x86) Windows programs and korvalink.dll with
# Debian's mingw-w64, posix threading flavour as for x64
# (toolchain-mingw64.cmake): 32-bit is what VB6, VBA, Delphi 7 and many .NET
# point-of-sale programs load. The tests run under 32-bit wine (wine32).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(KORVA_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
