# Cross build of the Windows programs with Debian's mingw-w64 (posix
# threading flavour: the simulator needs std::thread and std::mutex, which
# the win32 flavour lacks). The tests run under wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KORVA_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
