# korvalink.dll for Windows programs in any language: the header's C names,
# exported undecorated through korvalink.def, __stdcall on x86; an import
# library for mingw (libkorvalink.dll.a) and one for Microsoft's linker
# (korvalink.lib), both made from the .def by dlltool. Like the programs it
# links the C++ runtime and winpthread statically (the -static of the
# top-level CMakeLists), so it needs only system DLLs. Made of the same parts
# as the Linux shared library (cmake/install.cmake), the simulated printer
# included.
set(korvalink_parts korvalink korva_sim korva_catalogue korva_base korva_platform)
set(korvalink_objects)
foreach(part ${korvalink_parts})
  list(APPEND korvalink_objects $<TARGET_OBJECTS:${part}>)
endforeach()

set(korvalink_def ${CMAKE_BINARY_DIR}/korvalink.def)
add_custom_command(OUTPUT ${korvalink_def}
  COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/korvalink-def.sh ${CMAKE_SOURCE_DIR}/source/link/include/korvalink.h
          ${CMAKE_NM} ${korvalink_def} ${korvalink_objects}
  DEPENDS ${korvalink_parts} ${CMAKE_SOURCE_DIR}/source/link/include/korvalink.h
          ${CMAKE_SOURCE_DIR}/cmake/korvalink-def.sh ${CMAKE_SOURCE_DIR}/cmake/korvalink-names.sh
  COMMAND_EXPAND_LISTS VERBATIM)

add_library(korvalink_dll SHARED ${korvalink_objects} ${korvalink_def})
set_target_properties(korvalink_dll PROPERTIES
  OUTPUT_NAME korvalink
  PREFIX ""
  LINKER_LANGUAGE CXX)
target_include_directories(korvalink_dll INTERFACE
  ${CMAKE_SOURCE_DIR}/source/link/include ${CMAKE_BINARY_DIR}/generated/link)
# The .def alone decides the exports; --kill-at takes the x86 decoration off.
target_link_options(korvalink_dll PRIVATE -Wl,--kill-at -Wl,--no-undefined)
target_link_libraries(korvalink_dll PRIVATE ws2_32 shlwapi)
find_program(KORVA_DLLTOOL NAMES ${KORVA_MINGW_PREFIX}-dlltool REQUIRED)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(korva_dlltool_machine i386)
else()
  set(korva_dlltool_machine i386:x86-64)
endif()
# The import libraries are remade from the .def after each link (the one the
# linker wrote is replaced), so that what the tests link is what ships.
add_custom_command(TARGET korvalink_dll POST_BUILD
  COMMAND ${KORVA_DLLTOOL} -m ${korva_dlltool_machine} -k -d ${korvalink_def} -D korvalink.dll
          -l $<TARGET_LINKER_FILE:korvalink_dll>
  COMMAND ${KORVA_DLLTOOL} -m ${korva_dlltool_machine} -k -d ${korvalink_def} -D korvalink.dll
          -l $<TARGET_FILE_DIR:korvalink_dll>/korvalink.lib
  VERBATIM)

# Tried as Windows integrators use it (ctest runs them under wine;
# scripts/test-dll.sh also against a Linux korva-sim --tcp): the C link test
# and the status example linked through the import library, and a program
# that loads the DLL with LoadLibrary and declares the calls itself.
if(KORVA_TESTS)
  add_executable(c_link_c_test ${CMAKE_SOURCE_DIR}/tests/c/link_c_test.c)
  target_link_libraries(c_link_c_test korvalink_dll)
  add_test(NAME c_link_c_test COMMAND c_link_c_test)
  add_executable(korva_status ${CMAKE_SOURCE_DIR}/examples/c/korva_status.c)
  target_link_libraries(korva_status korvalink_dll)
  add_test(NAME c_korva_status COMMAND korva_status --sim kal)
  add_executable(c_loadlibrary_test ${CMAKE_SOURCE_DIR}/tests/c-win/loadlibrary_test.c)
  add_dependencies(c_loadlibrary_test korvalink_dll)
  add_test(NAME c_loadlibrary_test COMMAND c_loadlibrary_test korvalink.dll ${korvalink_def}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  foreach(t c_link_c_test c_korva_status c_loadlibrary_test)
    set_tests_properties(${t} PROPERTIES TIMEOUT 300)
  endforeach()
endif()

# In the zip (and the installer), the folder desarrollo\ for point-of-sale
# developers: the DLL, its header, both import libraries, the .def and the
# examples, text files in CRLF as Windows editors expect. LEEME.txt's part
# for them is docs/LEEME-korvalink.txt (cmake/windows-package.cmake).
function(korva_install_crlf destination)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    install(CODE "
      file(READ \"${file}\" text)
      string(REPLACE \"\\r\\n\" \"\\n\" text \"\${text}\")
      string(REPLACE \"\\n\" \"\\r\\n\" text \"\${text}\")
      file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\" \"\${text}\")")
  endforeach()
endfunction()

install(TARGETS korvalink_dll RUNTIME DESTINATION desarrollo ARCHIVE DESTINATION desarrollo/lib)
install(FILES ${CMAKE_BINARY_DIR}/korvalink.lib DESTINATION desarrollo/lib)
korva_install_crlf(desarrollo/lib ${korvalink_def})
korva_install_crlf(desarrollo/include ${CMAKE_SOURCE_DIR}/source/link/include/korvalink.h
                   ${CMAKE_BINARY_DIR}/generated/link/korvalink_version.h)
file(GLOB korva_examples_c ${CMAKE_SOURCE_DIR}/examples/c/*.c)
file(GLOB korva_examples_cs ${CMAKE_SOURCE_DIR}/examples/csharp/*.cs)
file(GLOB korva_examples_py ${CMAKE_SOURCE_DIR}/examples/python/*.py)
korva_install_crlf(desarrollo/ejemplos/c ${korva_examples_c})
korva_install_crlf(desarrollo/ejemplos/csharp ${korva_examples_cs})
korva_install_crlf(desarrollo/ejemplos/python ${korva_examples_py})
