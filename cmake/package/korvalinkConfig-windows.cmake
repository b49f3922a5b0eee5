# find_package(korvalink) for the desarrollo\ folder of korva's Windows zip,
# wherever it was unpacked (this file is in desarrollo\lib\cmake\korvalink):
#   korvalink::korvalink         korvalink.dll, through its import library
#                                (libkorvalink.dll.a for mingw, korvalink.lib
#                                for Visual C++)
#   korvalink::korvalink_static  lib\libkorvalink.a (mingw only), with
#                                KORVALINK_STATIC and the C++ runtime linked in
get_filename_component(_korvalink_root "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET korvalink::korvalink)
  add_library(korvalink::korvalink SHARED IMPORTED)
  if(MSVC)
    set(_korvalink_implib "${_korvalink_root}/lib/korvalink.lib")
  else()
    set(_korvalink_implib "${_korvalink_root}/lib/libkorvalink.dll.a")
  endif()
  set_target_properties(korvalink::korvalink PROPERTIES
    IMPORTED_LOCATION "${_korvalink_root}/korvalink.dll"
    IMPORTED_IMPLIB "${_korvalink_implib}"
    INTERFACE_INCLUDE_DIRECTORIES "${_korvalink_root}/include")
  if(NOT MSVC)
    # A program linked with it runs without the compiler's DLLs beside it,
    # as korva's own programs do (-static).
    add_library(korvalink::korvalink_static STATIC IMPORTED)
    set_target_properties(korvalink::korvalink_static PROPERTIES
      IMPORTED_LOCATION "${_korvalink_root}/lib/libkorvalink.a"
      IMPORTED_LINK_INTERFACE_LANGUAGES CXX
      INTERFACE_INCLUDE_DIRECTORIES "${_korvalink_root}/include"
      INTERFACE_COMPILE_DEFINITIONS KORVALINK_STATIC
      INTERFACE_LINK_LIBRARIES "stdc++;ws2_32;shlwapi"
      INTERFACE_LINK_OPTIONS "-static")
  endif()
endif()
unset(_korvalink_root)
unset(_korvalink_implib)
