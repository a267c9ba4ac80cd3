# libFuzzer targets: fuzz/<name>.cpp becomes fuzz_<name>, seeded from
# fuzz/corpus/<name>/. CTest runs each for a short fixed number of inputs;
# new inputs go to a scratch folder so the seed corpus stays as committed.
# The long runs are scripts/fuzz-long.sh.
set(CELLBREAKER_FUZZ_RUNS 4000 CACHE STRING "Inputs per fuzz target in the test suite")
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(src ${fuzz_sources})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ry)
  set(scratch ${CMAKE_BINARY_DIR}/fuzz-scratch/${name})
  file(MAKE_DIRECTORY ${scratch})
  set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  add_test(NAME fuzz.${name}
    COMMAND fuzz_${name} -runs=${CELLBREAKER_FUZZ_RUNS} -max_len=4096 -timeout=10 ${scratch} ${corpus}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz)
  set_tests_properties(fuzz.${name} PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 300)
endforeach()

# A target that needs more than the game library adds it in fuzz/<name>.cmake.
file(GLOB fuzz_extras CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cmake)
foreach(extra ${fuzz_extras})
  include(${extra})
endforeach()
