# What `cmake --install` lays out for integrators and packagers, and the
# Debian package made of it (cpack in the build folder):
#   bin/                         korva, korva-sim, korva-server
#   lib/                         libkorvalink.so.1 (+ links) and libkorvalink.a
#   lib/pkgconfig/korvalink.pc   lib/cmake/korvalink/  (find_package)
#   include/korvalink.h
#   share/doc/korva/             the manuals (html/: as HTML pages)
#   share/man/man1/              the pages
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
if(NOT KORVA_SANITIZE AND NOT KORVA_FUZZ)
  target_link_options(korvalink_shared PRIVATE -Wl,--no-undefined)
endif()
target_include_directories(korvalink_shared INTERFACE
  $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/source/link/include> $<INSTALL_INTERFACE:include>)

add_library(korvalink_static STATIC ${korvalink_objects})
set_target_properties(korvalink_static PROPERTIES
  OUTPUT_NAME korvalink
  LINKER_LANGUAGE CXX
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
  EXPORT_NAME korvalink_static)
target_include_directories(korvalink_static INTERFACE
  $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/source/link/include> $<INSTALL_INTERFACE:include>)
# A C program linking the archive needs the C++ runtime the objects use.
target_link_libraries(korvalink_static INTERFACE stdc++ m pthread)

install(TARGETS korva korva-sim korva-server RUNTIME DESTINATION bin)
install(TARGETS korvalink_shared korvalink_static EXPORT korvalinkTargets
  LIBRARY DESTINATION lib ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
install(FILES source/link/include/korvalink.h DESTINATION include)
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
install(DIRECTORY docs/ DESTINATION share/doc/korva FILES_MATCHING PATTERN "*.md"
        PATTERN man EXCLUDE)
# The same guides as HTML pages, made at build time (cmake/guides.cmake).
include(${CMAKE_SOURCE_DIR}/cmake/guides.cmake)
if(korva_guides_html)
  install(FILES ${korva_guides_html} DESTINATION share/doc/korva/html)
endif()
install(DIRECTORY examples DESTINATION share/doc/korva
        PATTERN "__pycache__" EXCLUDE PATTERN "build" EXCLUDE)
install(FILES docs/man/korva.1 docs/man/korva-sim.1 docs/man/korva-server.1
        DESTINATION share/man/man1)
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
