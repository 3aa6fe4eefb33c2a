# Shared build helpers of the suite.

# The sanitizer runtime of GCC 12 intercepts __tls_get_addr and, on some
# glibc machines, misreads the dynamic TLS of a library loaded at run time
# (a plugin of Qt's): the leak checker's tracer then dies with signal 11 and
# the program exits 1. Every sanitized program the build or the tests start
# turns that interception off; leak checking stays on for the tests.
set(VARDO_ASAN_COMMON_OPTIONS "intercept_tls_get_addr=0")
# Generators the build runs: leaks of a one-shot tool are not checked.
set(VARDO_ASAN_BUILD_ENV "ASAN_OPTIONS=detect_leaks=0:${VARDO_ASAN_COMMON_OPTIONS}")

set(VARDO_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=0:${VARDO_ASAN_COMMON_OPTIONS}"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "VARDO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "VARDO_BINARY_DIR=${CMAKE_BINARY_DIR}")

# vardo_add_subfolders()
# Adds every sub-folder of the current folder that has a CMakeLists.txt, in
# name order: a new library of a module is a new folder, nothing else to edit.
macro(vardo_add_subfolders)
  file(GLOB _vardo_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _vardo_children)
  foreach(_vardo_child ${_vardo_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_vardo_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_vardo_child}/CMakeLists.txt)
      add_subdirectory(${_vardo_child})
    endif()
  endforeach()
endmacro()

# vardo_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library of one module; its headers are included as
# "<module>/<sub>/<file>.h" from the source root.
function(vardo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY VARDO_LIBRARIES ${name})
endfunction()

# vardo_add_test(<name> SOURCES ... LIBS ...)
# One GoogleTest executable per module, run by CTest with the offscreen
# Qt platform and the sanitizer settings.
function(vardo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${VARDO_TEST_ENV}" TIMEOUT 600)
endfunction()

# Test main that creates a QCoreApplication (or QApplication for GUI tests)
# before GoogleTest runs.
add_library(vardo_test_main_core STATIC ${CMAKE_SOURCE_DIR}/platform/testing/main_core.cpp)
target_link_libraries(vardo_test_main_core PUBLIC Qt6::Core GTest::gtest)
add_library(vardo_test_main_gui STATIC ${CMAKE_SOURCE_DIR}/platform/testing/main_gui.cpp)
target_link_libraries(vardo_test_main_gui PUBLIC Qt6::Widgets GTest::gtest PRIVATE platform_cli)

# Programs of the suite and their embedded version data.
include(${CMAKE_CURRENT_LIST_DIR}/VardoVersion.cmake OPTIONAL)
