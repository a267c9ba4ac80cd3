# Tests mirror the source folders: every folder under tests/ that holds
# *Test.cpp files becomes one GoogleTest executable per kind:
#   test_<folder>     pure logic: no display, leak detection on;
#   test_<folder>_gl  the *GLTest.cpp files: they open the shared 800 x 600
#                     window (tests/support) and need an X display (Xvfb).
# Extra test registrations of a folder go in a tests.cmake file beside them.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "SanitizerDefaults\\.cpp$")
add_library(cellbreaker_test_support STATIC ${support_sources})
target_link_libraries(cellbreaker_test_support PUBLIC ry GTest::gtest)
target_compile_definitions(cellbreaker_test_support PUBLIC
  CELLBREAKER_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  CELLBREAKER_BINARY_DIR="${CMAKE_BINARY_DIR}"
  CELLBREAKER_RUN_DIR="${CELLBREAKER_RUN_DIR}")

# Sanitizer options (leak detection off for GL processes, see the file) are
# compiled into each executable by tests/support/SanitizerDefaults.cpp.
function(cellbreaker_add_test_executable name gl)
  add_executable(${name} ${ARGN} ${CMAKE_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
  target_link_libraries(${name} PRIVATE cellbreaker_test_support GTest::gtest_main)
  if(gl)
    target_compile_definitions(${name} PRIVATE CELLBREAKER_TEST_OPENS_GL=1)
  else()
    target_compile_definitions(${name} PRIVATE CELLBREAKER_TEST_OPENS_GL=0)
  endif()
  add_dependencies(${name} run_data)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR}
    PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy
    DISCOVERY_TIMEOUT 60)
endfunction()

file(GLOB_RECURSE all_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*Test.cpp)
set(test_dirs)
foreach(src ${all_test_sources})
  get_filename_component(dir ${src} DIRECTORY)
  list(APPEND test_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES test_dirs)
foreach(dir ${test_dirs})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" id ${rel})
  file(GLOB pure CONFIGURE_DEPENDS ${dir}/*Test.cpp)
  file(GLOB gl CONFIGURE_DEPENDS ${dir}/*GLTest.cpp)
  if(gl)
    list(REMOVE_ITEM pure ${gl})
    cellbreaker_add_test_executable(test_${id}_gl TRUE ${gl})
  endif()
  if(pure)
    cellbreaker_add_test_executable(test_${id} FALSE ${pure})
  endif()
endforeach()

file(GLOB_RECURSE extra_test_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*tests.cmake)
foreach(extra ${extra_test_files})
  include(${extra})
endforeach()
