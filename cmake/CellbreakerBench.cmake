# Benchmarks: bench/<name>.cpp becomes bench_<name> (Google Benchmark).
# They are run by scripts/bench.sh on an optimised build, never by the tests.
find_package(benchmark REQUIRED)
file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${bench_sources})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE ry benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE CELLBREAKER_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CELLBREAKER_RUN_DIR="${CELLBREAKER_RUN_DIR}")
endforeach()

# A benchmark that needs a peer library adds it in bench/<name>.cmake.
file(GLOB bench_extras CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cmake)
foreach(extra ${bench_extras})
  include(${extra})
endforeach()
