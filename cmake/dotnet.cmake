# The NuGet package Korva.Link (bindings/dotnet, scripts/pack-nuget.sh),
# tried on Linux under mono: tests/dotnet/package_test.sh packs it with the
# build's libkorvalink.so.1 and runs a C# program built against its assembly.
# The package with the Windows DLLs is made by scripts/build-windows.sh.
find_program(KORVA_MCS mcs)
find_program(KORVA_MONO mono)
find_program(KORVA_NUGET nuget)
# Not in the sanitizers' builds, whose library mono cannot load.
if(KORVA_SANITIZE OR KORVA_TSAN OR KORVA_FUZZ)
  return()
endif()
if(KORVA_TESTS AND KORVA_MCS AND KORVA_MONO AND KORVA_NUGET)
  add_test(NAME dotnet_korvalink
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/dotnet/package_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(dotnet_korvalink PROPERTIES TIMEOUT 300)
elseif(KORVA_TESTS)
  message(STATUS "Korva.Link: mcs, mono or nuget missing, its test is left out")
endif()
