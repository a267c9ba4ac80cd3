# Level packs (docs/level-packs.md) on the tiny fixture pack of two levels:
# a whole game played on the pack (its order, F5 and F6, the goal's advance,
# h with the pack's own solution), a solution found by its file and played
# on its level, and the level tool's check of a pack with check_pack_tool.py.
set(packs_dir ${CMAKE_SOURCE_DIR}/tests/packs)
add_test(NAME packs.play
  COMMAND cellbreaker-replay --no-render --quiet --pack ${packs_dir}/tiny ${packs_dir}/play-pack.replay
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
add_test(NAME packs.solution_on_its_level
  COMMAND cellbreaker-replay --no-render --quiet --pack ${packs_dir}/tiny
          ${packs_dir}/tiny/Solutions/Second.replay
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
add_test(NAME packs.level_tool
  COMMAND ${CELLBREAKER_PYTHON} ${packs_dir}/check_pack_tool.py
          $<TARGET_FILE:cellbreaker-level> $<TARGET_FILE:cellbreaker> ${packs_dir}/tiny
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(packs.play packs.solution_on_its_level packs.level_tool PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 300)
