# The Python package korvalink (bindings/python) as a wheel, made offline
# with Debian's python3-build and python3-setuptools from a copy of the
# package in the build tree (python/src), which gains korvalink/_version.py
# (the project's version) and, for Windows, korvalink.dll:
#   Linux    python/korvalink-VERSION-py3-none-any.whl (it loads the
#            installed libkorvalink.so.1, or KORVALINK_LIBRARY)
#   Windows  python/korvalink-VERSION-py3-none-win_amd64.whl (win32 for x86),
#            with the DLL beside the package's modules
# Debian's Python is the one with those modules, whatever python3 the PATH
# finds first.
find_program(KORVA_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(korva_python_ok FALSE)
if(KORVA_PYTHON)
  execute_process(COMMAND ${KORVA_PYTHON} -c "import build, setuptools, wheel"
                  RESULT_VARIABLE korva_python_missing OUTPUT_QUIET ERROR_QUIET)
  if(korva_python_missing EQUAL 0)
    set(korva_python_ok TRUE)
  endif()
endif()
if(NOT korva_python_ok)
  message(STATUS "korvalink for Python: python3-build or python3-setuptools missing, no wheel")
  return()
endif()

file(GLOB korva_python_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bindings/python/*.toml
     ${CMAKE_SOURCE_DIR}/bindings/python/*.md ${CMAKE_SOURCE_DIR}/bindings/python/korvalink/*)
set(korva_python_dir ${CMAKE_BINARY_DIR}/python)
file(WRITE ${korva_python_dir}/_version.py.in "__version__ = \"@PROJECT_VERSION@\"\n")
configure_file(${korva_python_dir}/_version.py.in ${korva_python_dir}/_version.py @ONLY)

# korva_python_wheel(PLATFORM [DLL DLL_TARGET]): the wheel for PLATFORM
# ("any", or a Windows tag carrying the DLL); its path in korva_python_wheel.
function(korva_python_wheel platform)
  set(stage ${korva_python_dir}/src)
  set(wheel ${korva_python_dir}/korvalink-${PROJECT_VERSION}-py3-none-${platform}.whl)
  set(options)
  set(copy_dll)
  if(ARGC GREATER 1)
    set(options -C--build-option=--plat-name=${platform})
    # Stripped, as the zip's copy is.
    set(copy_dll COMMAND ${CMAKE_STRIP} -o ${stage}/korvalink/korvalink.dll ${ARGV1})
  endif()
  add_custom_command(OUTPUT ${wheel}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${wheel}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/bindings/python ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy ${korva_python_dir}/_version.py ${stage}/korvalink/
    ${copy_dll}
    COMMAND ${KORVA_PYTHON} -m build --no-isolation --wheel --outdir ${korva_python_dir} ${options}
            ${stage}
    DEPENDS ${korva_python_sources} ${korva_python_dir}/_version.py ${ARGV2}
    COMMENT "korvalink for Python: ${wheel}"
    VERBATIM)
  add_custom_target(python_wheel ALL DEPENDS ${wheel})
  set(korva_python_wheel ${wheel} PARENT_SCOPE)
endfunction()

# Linux: the wheel, tried installed alone in a fresh virtual environment
# (tests/python/wheel_test.sh), and the package's type hints checked with
# Debian's mypy for the oldest Python it supports.
# (Not in the sanitizers' builds: a library built with them cannot be loaded
# into a program, python or mono, that was not.)
if(NOT WIN32)
  korva_python_wheel(any)
  if(KORVA_TESTS AND NOT KORVA_SANITIZE AND NOT KORVA_TSAN AND NOT KORVA_FUZZ)
    add_test(NAME python_korvalink
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/python/wheel_test.sh ${KORVA_PYTHON}
                     ${korva_python_wheel} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
    set_tests_properties(python_korvalink PROPERTIES TIMEOUT 300)
    find_program(KORVA_MYPY mypy)
    if(KORVA_MYPY)
      add_test(NAME python_korvalink_mypy
               COMMAND ${KORVA_MYPY} --strict --python-version 3.9 --cache-dir ${korva_python_dir}/mypy
                       ${korva_python_dir}/src/korvalink ${korva_python_dir}/src/tests)
      set_tests_properties(python_korvalink_mypy PROPERTIES TIMEOUT 300)
    endif()
  endif()
endif()
