# The replay runner's tests: real runs of cellbreaker-replay over fixture
# levels and replays (under the suite's Xvfb), and the GL test executable of
# this folder, which also needs the replay library. The fixture level list is
# written into the build tree with absolute paths, so it holds wherever the
# build directory lies.
set(replay_fixtures ${CMAKE_SOURCE_DIR}/tests/game/tools/replay/fixtures)
set(replay_scratch ${CMAKE_BINARY_DIR}/replay-tests)
file(MAKE_DIRECTORY ${replay_scratch})
file(WRITE ${replay_scratch}/levels.txt "${replay_fixtures}/walk.lvl\n${replay_fixtures}/second.lvl\n")
file(WRITE ${replay_scratch}/dense.txt "${replay_fixtures}/dense.lvl\n")

target_link_libraries(test_game_tools_replay_gl PRIVATE ryreplay)
target_link_libraries(test_game_tools_replay PRIVATE ryreplay) # the pure tests (pack solutions)
add_dependencies(test_game_tools_replay_gl cellbreaker-replay)
target_compile_definitions(test_game_tools_replay_gl PRIVATE
  REPLAY_FIXTURES="${replay_fixtures}" REPLAY_SCRATCH="${replay_scratch}"
  REPLAY_RUNNER="$<TARGET_FILE:cellbreaker-replay>")

set(replay_environment "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
# The walk reaches its checks and its recorded state hashes.
add_test(NAME replay.walk
  COMMAND cellbreaker-replay --level-list ${replay_scratch}/levels.txt ${replay_fixtures}/walk.replay
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
# A check that does not hold makes the runner fail.
add_test(NAME replay.wrong_check
  COMMAND cellbreaker-replay --level-list ${replay_scratch}/levels.txt ${replay_fixtures}/wrong-check.replay
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(replay.wrong_check PROPERTIES WILL_FAIL TRUE)
# Two runs of one replay, and a run without drawing, give the same state every frame.
add_test(NAME replay.same_state_every_run
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/game/tools/replay/compare-runs.sh
    $<TARGET_FILE:cellbreaker-replay> ${replay_scratch}/levels.txt ${replay_fixtures}/walk.replay 121
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(replay.walk replay.wrong_check replay.same_state_every_run
  PROPERTIES ENVIRONMENT "${replay_environment}")
