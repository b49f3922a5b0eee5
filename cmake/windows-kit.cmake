# The rest of the zip's desarrollo\ for point-of-sale developers, beside
# what cmake/windows-dll.cmake lays out there:
#   manuales\korvalink.html  korvalink(3) as an HTML page (groff's html
#                             device), beside the protocol's page
#   lib\libkorvalink.a        the static library for mingw (KORVALINK_STATIC),
#                             without its debug information
#   lib\cmake\korvalink\      find_package(korvalink): korvalink::korvalink and
#                             korvalink::korvalink_static
#   python\                   the Python wheel of this architecture, carrying
#                             the DLL (cmake/python.cmake), and its guide
#   nuget\                    the Korva.Link package and its guide: made by
#                             scripts/build-windows.sh once both DLLs are
#                             built, from the folder KORVA_NUGET_DIR names
#   ejemplos\c\CMakeLists.txt the C examples built with that CMake package
include(CMakePackageConfigHelpers)

find_program(KORVA_GROFF groff)
if(KORVA_GROFF)
  execute_process(COMMAND ${KORVA_GROFF} -Thtml INPUT_FILE /dev/null RESULT_VARIABLE korva_groff_html
                  OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT KORVA_GROFF OR NOT korva_groff_html EQUAL 0)
  message(FATAL_ERROR "the Windows package needs groff's html device: install groff")
endif()
set(korvalink_html ${CMAKE_BINARY_DIR}/korvalink.html)
# The generator's date line is left out, so the same page makes the same file.
add_custom_command(OUTPUT ${korvalink_html}
  COMMAND sh -c "\"$0\" -man -Thtml -Kutf8 \"$1\" | sed '/<!-- CreationDate/d' >\"$2\""
          ${KORVA_GROFF} ${CMAKE_SOURCE_DIR}/docs/man/korvalink.3 ${korvalink_html}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/korvalink.3
  COMMENT "korvalink(3) as korvalink.html"
  VERBATIM)
add_custom_target(korvalink_html ALL DEPENDS ${korvalink_html})
install(FILES ${korvalink_html} DESTINATION desarrollo/manuales)

add_library(korvalink_static STATIC ${korvalink_objects})
set_target_properties(korvalink_static PROPERTIES OUTPUT_NAME korvalink)
install(TARGETS korvalink_static ARCHIVE DESTINATION desarrollo/lib)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-debug --enable-deterministic-archives
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/desarrollo/lib/libkorvalink.a\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")

write_basic_package_version_file(${CMAKE_BINARY_DIR}/kit/korvalinkConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/kit/korvalinkConfigVersion.cmake DESTINATION desarrollo/lib/cmake/korvalink)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/korvalinkConfig-windows.cmake
        DESTINATION desarrollo/lib/cmake/korvalink RENAME korvalinkConfig.cmake)
korva_install_crlf(desarrollo/ejemplos/c ${CMAKE_SOURCE_DIR}/examples/c/CMakeLists.txt)

if(NOT COMMAND korva_python_wheel)
  message(FATAL_ERROR "the Windows package needs the Python wheel: install python3-build")
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  korva_python_wheel(win_amd64 $<TARGET_FILE:korvalink_dll> korvalink_dll)
else()
  korva_python_wheel(win32 $<TARGET_FILE:korvalink_dll> korvalink_dll)
endif()
install(FILES ${korva_python_wheel} DESTINATION desarrollo/python)
korva_install_crlf(desarrollo/python ${CMAKE_SOURCE_DIR}/docs/python.md)

set(KORVA_NUGET_DIR "" CACHE PATH "Folder of the Korva.Link package for the zip (scripts/build-windows.sh)")
korva_install_crlf(desarrollo/nuget ${CMAKE_SOURCE_DIR}/docs/dotnet.md)
install(CODE "
  set(package \"${KORVA_NUGET_DIR}/Korva.Link.${PROJECT_VERSION}.nupkg\")
  if(\"${KORVA_NUGET_DIR}\" STREQUAL \"\")
    message(STATUS \"KORVA_NUGET_DIR not given: desarrollo/nuget without the package\")
  elseif(NOT EXISTS \"\${package}\")
    message(FATAL_ERROR \"\${package} is missing: scripts/pack-nuget.sh makes it\")
  else()
    file(INSTALL \"\${package}\" DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/desarrollo/nuget\")
  endif()")
