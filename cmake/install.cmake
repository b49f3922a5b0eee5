# What `cmake --install` lays out for integrators and packagers, and the
# Debian package made of it (cpack in the build folder):
#   bin/                         korva, korva-sim, korva-server
#   lib/                         libkorvalink.so.1 (+ links) and libkorvalink.a
#   lib/pkgconfig/korvalink.pc   lib/cmake/korvalink/  (find_package)
#   include/korvalink.h          and the korvalink_version.h it includes
#   share/doc/korva/             the manuals      share/man/man1/, man3/  the pages
#   share/bash-completion/completions/  korva, korva-sim, korva-server
#
# Both installed libraries carry the simulated printer (OpenSimFiscal), so
# they are made of the objects of the link library, the simulator, the
# catalogue and what those use. The bench goes on linking the in-tree static
# korvalink; these two are for programs outside the tree.
include(CMakePackageConfigHelpers)

set(korvalink_parts korvalink korva_sim korva_catalogue korva_base korva_platform)
set(korvalink_objects)
foreach(part ${korvalink_parts})
  list(APPEND korvalink_objects $<TARGET_OBJECTS:${part}>)
endforeach()

# The shared library gives out the names of korvalink.h and nothing else
# (cmake/korvalink.map); --no-undefined makes a part that drags in the
# screen or the line editor fail here rather than in a user's program.
add_library(korvalink_shared SHARED ${korvalink_objects})
set_target_properties(korvalink_shared PROPERTIES
  OUTPUT_NAME korvalink
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}
  LINKER_LANGUAGE CXX
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
  EXPORT_NAME korvalink
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/korvalink.map)
target_link_options(korvalink_shared PRIVATE
  -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/korvalink.map)
# clang leaves the sanitizers' runtime to the program, so their builds keep
# undefined names in the library.
if(NOT KORVA_SANITIZE AND NOT KORVA_FUZZ AND NOT KORVA_TSAN)
  target_link_options(korvalink_shared PRIVATE -Wl,--no-undefined)
endif()
target_include_directories(korvalink_shared INTERFACE
  $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/source/link/include>
  $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/generated/link> $<INSTALL_INTERFACE:include>)

# The static library is one object, linked together from the parts, in
# which only the header's names stay global (the C names of the map, and
# the library's own namespaces): a program that has a global of its own
# called Modelos or curfs links with it. Windows gets its archive from the
# packaging, with the parts as they are.
if(CMAKE_OBJCOPY AND NOT WIN32)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/korvalink_all.o
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/korvalink-static.sh ${CMAKE_CXX_COMPILER} ${CMAKE_OBJCOPY}
            ${CMAKE_SOURCE_DIR}/cmake/korvalink.map ${CMAKE_BINARY_DIR}/package/korvalink_all.o
            ${korvalink_objects}
    DEPENDS ${korvalink_parts} ${CMAKE_SOURCE_DIR}/cmake/korvalink.map
            ${CMAKE_SOURCE_DIR}/cmake/korvalink-static.sh
    COMMAND_EXPAND_LISTS VERBATIM)
  add_library(korvalink_static STATIC ${CMAKE_BINARY_DIR}/package/korvalink_all.o)
else()
  add_library(korvalink_static STATIC ${korvalink_objects})
endif()
set_target_properties(korvalink_static PROPERTIES
  OUTPUT_NAME korvalink
  LINKER_LANGUAGE CXX
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
  EXPORT_NAME korvalink_static)
target_include_directories(korvalink_static INTERFACE
  $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/source/link/include>
  $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/generated/link> $<INSTALL_INTERFACE:include>)
# On Windows the header then declares the names without dllimport.
target_compile_definitions(korvalink_static INTERFACE KORVALINK_STATIC)
# A C program linking the archive needs the C++ runtime the objects use.
target_link_libraries(korvalink_static INTERFACE stdc++ m pthread)

install(TARGETS korva korva-sim korva-server RUNTIME DESTINATION bin)
install(TARGETS korvalink_shared korvalink_static EXPORT korvalinkTargets
  LIBRARY DESTINATION lib ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
install(FILES source/link/include/korvalink.h ${CMAKE_BINARY_DIR}/generated/link/korvalink_version.h
        DESTINATION include)
install(EXPORT korvalinkTargets NAMESPACE korvalink:: DESTINATION lib/cmake/korvalink)
configure_package_config_file(cmake/package/korvalinkConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/korvalinkConfig.cmake INSTALL_DESTINATION lib/cmake/korvalink)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/korvalinkConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/korvalinkConfig.cmake
              ${CMAKE_BINARY_DIR}/package/korvalinkConfigVersion.cmake
        DESTINATION lib/cmake/korvalink)
configure_file(cmake/package/korvalink.pc.in ${CMAKE_BINARY_DIR}/package/korvalink.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/korvalink.pc DESTINATION lib/pkgconfig)

install(FILES README.md DESTINATION share/doc/korva)
install(DIRECTORY docs/ DESTINATION share/doc/korva FILES_MATCHING PATTERN "*.md")
install(DIRECTORY examples DESTINATION share/doc/korva
        PATTERN "__pycache__" EXCLUDE PATTERN "build" EXCLUDE)
install(FILES docs/man/korva.1 docs/man/korva-sim.1 docs/man/korva-server.1
        DESTINATION share/man/man1)
install(FILES docs/man/korvalink.3 DESTINATION share/man/man3)
# bash-completion loads a file by the command's name; one file serves all three.
foreach(program korva korva-sim korva-server)
  install(FILES scripts/completion/korva DESTINATION share/bash-completion/completions
          RENAME ${program})
endforeach()

# The Debian package: korva_<version>_amd64.deb, its library dependencies
# read from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korva)
set(CPACK_PACKAGE_VENDOR korva)
set(CPACK_PACKAGE_CONTACT "korva <korva@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "banco de pruebas de impresores fiscales")
# The summary is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "korva envía comandos a un impresor fiscal por puerto serie o TCP y muestra\nsus respuestas; korva-sim simula un impresor y korva-server lo comparte en\nla red. Incluye la biblioteca de enlace korvalink para C y otros lenguajes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sequence player starts awk.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "mawk | awk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, man-db")
# shlibs for the library, and the ldconfig trigger that makes it found.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
