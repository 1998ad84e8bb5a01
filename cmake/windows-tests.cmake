# Tests of the Windows cross-build, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR): GoogleTest
# from Debian's source package, built with the same compiler, and each test program run
# once as a whole, since starting Wine for every test case would take minutes. Included by
# the top-level CMakeLists.txt and by cmake/plain when cross-compiling for Windows.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The same signature as GoogleTest's own, so the tests' CMake files need no change.
function(gtest_discover_tests target)
  cmake_parse_arguments(arg "" "TEST_PREFIX;DISCOVERY_MODE" "PROPERTIES" ${ARGN})
  add_test(NAME ${arg_TEST_PREFIX}${target} COMMAND ${target})
  if(arg_PROPERTIES)
    set_tests_properties(${arg_TEST_PREFIX}${target} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()
