# A whole game with enemies: the replay runner plays a level with a Zealot,
# a pet and an elevator from the start menu through the real scene. Frames
# are not drawn (eight times faster under the sanitizers); the drawing of
# enemies has its own GL test in this folder. The level list is written into
# the build tree with an absolute path, so it holds wherever the build lies.
set(enemy_levels ${CMAKE_SOURCE_DIR}/tests/game/enemies/fixtures/levels)
file(WRITE ${CMAKE_BINARY_DIR}/enemy-tests/levels.txt "${enemy_levels}/zealot.lvl\n")
add_test(NAME enemies.zealot_charges_the_player
  COMMAND cellbreaker-replay --no-render --level-list ${CMAKE_BINARY_DIR}/enemy-tests/levels.txt
    ${enemy_levels}/zealot.replay
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(enemies.zealot_charges_the_player PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
