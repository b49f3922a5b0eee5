# What a Windows user gets, in one place: the zip and the installer, both
# made by CPack from the same install rules (scripts/build-windows.sh runs
# `cpack -G ZIP` and `cpack -G NSIS` in build-win):
#   bin/        korva.exe, korva-sim.exe, korva-server.exe, korva-traza.exe (the installer
#               offers to add this folder to PATH, as CPack's NSIS does)
#   manuales/   the technician's guides as HTML pages (cmake/guides.cmake)
#   LEEME.txt   the Spanish start guide, in CR LF, with the part for
#               point-of-sale developers; LICENSE.txt, the licence
#   desarrollo/ korvalink.dll, its header, import libraries, .def and the
#               examples (cmake/windows-dll.cmake); manuales/ the pages for
#               developers (the simulator, the link protocol)
# korva-<version>-windows-<arch>.zip and korva-<version>-setup-<arch>.exe;
# KORVA_WINDOWS_ARCH names the architecture (x64, or x86 for a 32-bit build).
include(${CMAKE_SOURCE_DIR}/cmake/guides.cmake)
if(NOT korva_guides_html)
  message(FATAL_ERROR "the Windows package needs the guides' HTML pages: install cmark-gfm")
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(KORVA_WINDOWS_ARCH x64 CACHE STRING "Architecture in the Windows package names")
  set(korva_program_files "$PROGRAMFILES64")
else()
  set(KORVA_WINDOWS_ARCH x86 CACHE STRING "Architecture in the Windows package names")
  set(korva_program_files "$PROGRAMFILES")
endif()

install(TARGETS korva korva-sim korva-server korva-traza RUNTIME DESTINATION bin)
# The simulator and the protocol are for developers, in English: they go
# with the DLL, not among the technician's manuals.
set(korva_developer_pages korva-sim link-protocol)
foreach(page ${korva_guides_html})
  get_filename_component(name ${page} NAME_WE)
  if(name IN_LIST korva_developer_pages)
    install(FILES ${page} DESTINATION desarrollo/manuales)
  else()
    install(FILES ${page} DESTINATION manuales)
  endif()
endforeach()
# The licence, in CR LF as every text file of the package.
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)
# korva-server's alert rules for a chain's Prometheus.
install(FILES docs/alertas.yml DESTINATION prometheus)
# LEEME.txt: the start guide, then the part for point-of-sale developers
# (korvalink.dll, cmake/windows-dll.cmake).
set(korva_leeme_parts ${CMAKE_SOURCE_DIR}/docs/LEEME.txt ${CMAKE_SOURCE_DIR}/docs/LEEME-korvalink.txt)
set(korva_leeme "")
foreach(part ${korva_leeme_parts})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${part})
  file(READ ${part} text)
  string(APPEND korva_leeme "${text}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/LEEME.txt.in "${korva_leeme}")
configure_file(${CMAKE_BINARY_DIR}/LEEME.txt.in ${CMAKE_BINARY_DIR}/LEEME.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LEEME.txt DESTINATION .)

set(CPACK_PACKAGE_NAME korva)
set(CPACK_PACKAGE_VENDOR korva)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "banco de pruebas de impresores fiscales")
set(CPACK_SYSTEM_NAME windows-${KORVA_WINDOWS_ARCH})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
# The values reach cpack as written (the Start-menu lines hold quotes and
# backslashes).
set(CPACK_VERBATIM_VARIABLES TRUE)

# The installer: the project's own NSIS template (cmake/nsis), Spanish and
# Unicode, a 64-bit program for x64 (so it runs where 32-bit programs do
# not) and a 32-bit one for x86. Program Files, the Start menu, a desktop
# shortcut and the PATH offered, the uninstaller.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_SOURCE_DIR}/cmake/nsis)
if(KORVA_WINDOWS_ARCH STREQUAL "x64")
  set(CPACK_NSIS_KORVA_TARGET "Target amd64-unicode")
else()
  set(CPACK_NSIS_KORVA_TARGET "Target x86-unicode")
endif()
set(CPACK_NSIS_KORVA_ICON ${CMAKE_SOURCE_DIR}/source/platform/win32/korva.ico)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY korva)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY korva)
set(CPACK_NSIS_INSTALL_ROOT "${korva_program_files}")
set(CPACK_NSIS_DISPLAY_NAME "korva ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "korva ${PROJECT_VERSION}")
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
# The Start menu (korva\ for the technician, korva\desarrollo\ for the
# pages of developers). Each row: the entry, what it opens, its arguments.
# The first row is also the desktop shortcut. The uninstaller deletes the
# same list.
set(CPACK_NSIS_KORVA_SIMULATED "korva (impresor simulado)")
set(korva_start_entries
  "korva (impresor simulado)|$INSTDIR\\bin\\korva.exe|-p sim"
  "korva (buscar el impresor)|$INSTDIR\\bin\\korva.exe|-p auto"
  "Manual de korva|$INSTDIR\\manuales\\korva.html|"
  "Manual de korva-server|$INSTDIR\\manuales\\korva-server.html|"
  "Manual de korva-traza|$INSTDIR\\manuales\\korva-traza.html|"
  "LEEME|$INSTDIR\\LEEME.txt|"
  "desarrollo\\Manual de korva-sim|$INSTDIR\\desarrollo\\manuales\\korva-sim.html|"
  "desarrollo\\Protocolo de enlace|$INSTDIR\\desarrollo\\manuales\\link-protocol.html|")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "")
foreach(entry ${korva_start_entries})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 label)
  list(GET parts 1 target)
  list(GET parts 2 arguments)
  string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut \"$SMPROGRAMS\\korva\\${label}.lnk\" \"${target}\" \"${arguments}\"\n")
  string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete \"$SMPROGRAMS\\korva\\${label}.lnk\"\n")
endforeach()
# The installer's own name (the zip keeps CPack's): see the per-generator file.
configure_file(${CMAKE_SOURCE_DIR}/cmake/windows-cpack-options.cmake.in
               ${CMAKE_BINARY_DIR}/windows-cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/windows-cpack-options.cmake)
include(CPack)
