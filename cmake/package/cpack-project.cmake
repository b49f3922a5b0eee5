# Read by cpack before it makes the packages. The library package's
# dependencies are asked of dpkg-shlibdeps here, on the built library,
# because letting cpack ask them (CPACK_DEBIAN_<C>_PACKAGE_SHLIBDEPS) also
# makes it write maintainer scripts that call ldconfig, which the package's
# trigger already does.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_LIB_PACKAGE_DEPENDS)
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian)
  file(TOUCH ${work}/debian/control)
  execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_KORVA_SHARED_LIBRARY}
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE deps ERROR_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" CPACK_DEBIAN_LIB_PACKAGE_DEPENDS "${deps}")
endif()
