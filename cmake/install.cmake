# What `cmake --install` lays out for integrators and packagers, in three
# components that are the three Debian packages (cpack in the build folder):
#   lib       libkorvalink1     LIBDIR/libkorvalink.so.1
#   dev       libkorvalink-dev  include/korvalink.h and the korvalink_version.h
#                               it includes, LIBDIR/libkorvalink.so and
#                               libkorvalink.a, LIBDIR/pkgconfig/korvalink.pc,
#                               LIBDIR/cmake/korvalink/, man3 pages, the
#                               protocol and the examples in its doc folder
#   programs  korva             bin/, man1 pages, the completion, the manuals
#                               (html/: as HTML pages)
# LIBDIR is lib/ and, where the compiler names a multiarch folder (Debian),
# lib/<multiarch>/, for any prefix: one layout for the prefix and the package.
#
# Both installed libraries carry the simulated printer (OpenSimFiscal), so
# they are made of the objects of the link library, the simulator, the
# catalogue and what those use. The bench goes on linking the in-tree static
# korvalink; these two are for programs outside the tree.
include(CMakePackageConfigHelpers)

if(CMAKE_LIBRARY_ARCHITECTURE)
  set(korva_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(korva_libdir lib)
endif()
# The package each install component becomes.
set(korva_package_lib libkorvalink${PROJECT_VERSION_MAJOR})
set(korva_package_dev libkorvalink-dev)
set(korva_package_programs korva)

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

install(TARGETS korva korva-sim korva-server korva-traza RUNTIME DESTINATION bin COMPONENT programs)
install(TARGETS korvalink_shared korvalink_static EXPORT korvalinkTargets
  LIBRARY DESTINATION ${korva_libdir} COMPONENT lib NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${korva_libdir} COMPONENT dev
  INCLUDES DESTINATION include)
install(FILES source/link/include/korvalink.h source/link/include/korvalink.hpp
              ${CMAKE_BINARY_DIR}/generated/link/korvalink_version.h
        DESTINATION include COMPONENT dev)
install(EXPORT korvalinkTargets NAMESPACE korvalink:: DESTINATION ${korva_libdir}/cmake/korvalink
        COMPONENT dev)
configure_package_config_file(cmake/package/korvalinkConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/korvalinkConfig.cmake INSTALL_DESTINATION ${korva_libdir}/cmake/korvalink)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/korvalinkConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/korvalinkConfig.cmake
              ${CMAKE_BINARY_DIR}/package/korvalinkConfigVersion.cmake
        DESTINATION ${korva_libdir}/cmake/korvalink COMPONENT dev)
# The .pc names the prefix it is installed under (--prefix, made absolute,
# or /usr in the package) rather than a path relative to itself, which
# pkg-config would print with its "..".
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(libdir \"\${prefix}/${korva_libdir}\")
  set(PROJECT_VERSION ${PROJECT_VERSION})
  message(STATUS \"Installing: \$ENV{DESTDIR}\${libdir}/pkgconfig/korvalink.pc\")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/package/korvalink.pc.in
                 \"\$ENV{DESTDIR}\${libdir}/pkgconfig/korvalink.pc\" @ONLY)" COMPONENT dev)
# A stripped install (cpack, or --strip) strips the archive as dh_strip
# does: its debug information is for us, not for the programs linking it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-debug --remove-section=.comment
      --remove-section=.note --enable-deterministic-archives
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${korva_libdir}/libkorvalink.a\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT dev)

# Manual pages go in gzipped (Debian policy), compressed when configuring:
# section 1 with the programs, section 3 (the library) with the headers.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package/man)
file(GLOB korva_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/*.[0-9])
foreach(page ${korva_pages})
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "[0-9]$" section ${name})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
  execute_process(COMMAND gzip -9nc ${page} OUTPUT_FILE ${CMAKE_BINARY_DIR}/package/man/${name}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  if(section STREQUAL 1)
    set(component programs)
  else()
    set(component dev)
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/package/man/${name}.gz DESTINATION share/man/man${section}
          COMPONENT ${component})
endforeach()

# Each package's doc folder holds its copyright and changelog (Debian's
# format, compressed); the manuals go with the programs, the protocol and
# the examples with the development files.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/package/changelog)
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/cmake/package/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/package/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
foreach(component lib dev programs)
  install(FILES cmake/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
          DESTINATION share/doc/${korva_package_${component}} COMPONENT ${component})
endforeach()
install(FILES README.md DESTINATION share/doc/korva COMPONENT programs)
install(DIRECTORY docs/ DESTINATION share/doc/korva COMPONENT programs
        FILES_MATCHING PATTERN "*.md" PATTERN "link-protocol.md" EXCLUDE PATTERN "man" EXCLUDE)
# The same guides as HTML pages, made at build time (cmake/guides.cmake).
include(${CMAKE_SOURCE_DIR}/cmake/guides.cmake)
if(korva_guides_html)
  install(FILES ${korva_guides_html} DESTINATION share/doc/korva/html COMPONENT programs)
endif()
install(FILES docs/link-protocol.md DESTINATION share/doc/libkorvalink-dev COMPONENT dev)
install(DIRECTORY examples DESTINATION share/doc/libkorvalink-dev COMPONENT dev
        PATTERN "__pycache__" EXCLUDE PATTERN "build" EXCLUDE)
# korva-server as a service, one instance a printer, run by its own user
# (made by the package's postinst); an example of its configuration.
install(FILES cmake/package/korva-server@.service DESTINATION /lib/systemd/system COMPONENT programs)
install(FILES cmake/package/servidor-ejemplo.conf DESTINATION share/doc/korva
        COMPONENT programs)
install(FILES docs/alertas.yml DESTINATION share/korva COMPONENT programs)
# bash-completion loads a file by the command's name; one file serves all four.
foreach(program korva korva-sim korva-server korva-traza)
  install(FILES scripts/completion/korva DESTINATION share/bash-completion/completions
          RENAME ${program} COMPONENT programs)
endforeach()

# The Debian packages, one a component: <name>_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL lib dev programs)
set(CPACK_PACKAGE_NAME korva)
set(CPACK_PACKAGE_VENDOR korva)
set(CPACK_PACKAGE_CONTACT "Equipo de korva <korva@korva.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
foreach(component lib dev programs)
  string(TOUPPER ${component} c)
  set(CPACK_DEBIAN_${c}_PACKAGE_NAME ${korva_package_${component}})
endforeach()
# The summary is the description's first line.
set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIB_DESCRIPTION "biblioteca de enlace con impresores fiscales
korvalink abre un enlace con un impresor fiscal por puerto serie, por un
conversor Ethernet-serie o con un impresor simulado dentro del programa,
manda los paquetes del protocolo fiscal y devuelve las respuestas y las
palabras de estado. Se usa desde C y desde otros lenguajes.")
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${korva_package_lib} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "biblioteca de enlace con impresores fiscales (desarrollo)
Cabecera, biblioteca estática, archivo de pkg-config, paquete de CMake,
páginas de manual, descripción del protocolo y ejemplos en C, Python y C# de
korvalink, la biblioteca de enlace con impresores fiscales.")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "bash-completion, man-db")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_CONTROL_EXTRA "${CMAKE_SOURCE_DIR}/cmake/package/postinst")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "banco de pruebas de impresores fiscales
korva envía comandos a un impresor fiscal por puerto serie o TCP y muestra
sus respuestas; korva-sim simula un impresor y korva-server lo comparte en
la red; korva-traza lee la traza de un enlace como la conversación con el
impresor.")
# The library package brings its own shlibs (a program built against this
# version runs with any later one of the same major) and activates the
# ldconfig trigger, which is what the maintainer scripts cpack writes for a
# library would do by hand. Its dependencies are read from the built library
# by cmake/package/cpack-project.cmake, since dpkg-shlibdeps through cpack
# would bring those scripts back.
configure_file(cmake/package/shlibs.in ${CMAKE_BINARY_DIR}/package/deb/shlibs @ONLY)
configure_file(cmake/package/triggers ${CMAKE_BINARY_DIR}/package/deb/triggers COPYONLY)
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA
  "${CMAKE_BINARY_DIR}/package/deb/shlibs;${CMAKE_BINARY_DIR}/package/deb/triggers")
set(CPACK_KORVA_SHARED_LIBRARY ${CMAKE_BINARY_DIR}/lib/libkorvalink.so.${PROJECT_VERSION})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/package/cpack-project.cmake)
include(CPack)
