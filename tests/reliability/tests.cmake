# Reliability: the game through its replay runner on missing and damaged
# data (one test per kind of damage, each looping over every file of the run
# directory), a short seeded soak, determinism of the state hashes and smooth
# motion of the player.
set(reliability_dir ${CMAKE_SOURCE_DIR}/tests/reliability)
# The game opens its window and GL context in every run; see the platform notes.
set(reliability_env "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")

foreach(kind missing truncated shuffled)
  add_test(NAME reliability_data_${kind}
    COMMAND ${CELLBREAKER_PYTHON} ${reliability_dir}/damaged_data.py
            $<TARGET_FILE:cellbreaker-replay> ${CELLBREAKER_RUN_DIR} ${kind} --jobs 2
    WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
  set_tests_properties(reliability_data_${kind} PROPERTIES ENVIRONMENT "${reliability_env}"
    TIMEOUT 600)
endforeach()

# The same replay gives the same state hashes: run to run (the second run
# with its wall clock moved by a preloaded shim), against the hashes recorded
# in the replay, and with llvmpipe on 1 and 2 threads.
add_library(cellbreaker_clock_shift SHARED ${reliability_dir}/clock_shift.cpp)
# Plain code: preloaded ahead of libc, it must not pull in a sanitizer runtime.
target_compile_options(cellbreaker_clock_shift PRIVATE -fno-sanitize=all)
target_link_options(cellbreaker_clock_shift PRIVATE -fno-sanitize=all)
target_link_libraries(cellbreaker_clock_shift PRIVATE ${CMAKE_DL_LIBS})
add_test(NAME reliability_determinism
  COMMAND ${CELLBREAKER_PYTHON} ${reliability_dir}/determinism.py
          $<TARGET_FILE:cellbreaker-replay> ${reliability_dir}/fixtures --jobs 2
          --clock-shift $<TARGET_FILE:cellbreaker_clock_shift>
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(reliability_determinism PROPERTIES ENVIRONMENT "${reliability_env}"
  TIMEOUT 600)

# The player moves smoothly: in the patrol fixture, no frame moves it farther
# than its velocity and one contact's push allow.
add_test(NAME reliability_smooth_motion
  COMMAND ${CELLBREAKER_PYTHON} ${reliability_dir}/smooth_motion.py
          $<TARGET_FILE:cellbreaker-replay> ${reliability_dir}/fixtures
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(reliability_smooth_motion PROPERTIES ENVIRONMENT "${reliability_env}"
  TIMEOUT 300)

# A short soak: a few thousand frames of random seeded play over every level,
# some of them drawn with a GL error check each frame (the full soak is
# scripts/soak.sh with its defaults; docs/reliability.md).
add_test(NAME reliability_soak
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/soak.sh --build ${CMAKE_BINARY_DIR} --frames 3000
          --render-frames 300 --jobs 2
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(reliability_soak PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  TIMEOUT 600)
