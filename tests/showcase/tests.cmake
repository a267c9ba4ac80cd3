# The showcase: fixture levels with every enemy kind and every block colour,
# played from the start menu by the replay runner through the real game.
# enemies.replay runs undrawn for its few hundred frames of checks; the drawn
# runs are short and their screenshots are checked for the colours of what
# they must show (see run_replay.py). scripts/screenshots.sh makes the
# pictures in docs/screenshots from the same replays.
set(showcase_dir ${CMAKE_SOURCE_DIR}/tests/showcase)
set(showcase_out ${CMAKE_BINARY_DIR}/showcase)
# Level lists with absolute paths hold wherever the build lies.
file(WRITE ${showcase_out}/enemies-levels.txt "${showcase_dir}/enemies.lvl\n")
file(WRITE ${showcase_out}/blocks-levels.txt "${showcase_dir}/blocks.lvl\n")

function(add_showcase_test name replay)
  add_test(NAME showcase.${name}
    COMMAND ${CELLBREAKER_PYTHON} ${showcase_dir}/run_replay.py
            $<TARGET_FILE:cellbreaker-replay> ${showcase_dir}/${replay} ${showcase_out}/${name}
            ${ARGN}
    WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
  # The game opens its window and GL context even when it draws nothing.
  set_tests_properties(showcase.${name} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endfunction()

add_showcase_test(enemies_play enemies.replay
  --no-render --level-list ${showcase_out}/enemies-levels.txt)
add_showcase_test(enemies_drawn enemies-drawn.replay
  --level-list ${showcase_out}/enemies-levels.txt
  --colours enemies=red,yellow,green,purple)
add_showcase_test(blocks_drawn blocks.replay
  --level-list ${showcase_out}/blocks-levels.txt
  --colours level-blocks=red,yellow,green,blue --distinct)
# The menu walk uses the game's own level list: its new game starts level 1.
add_showcase_test(menus menus.replay --distinct)
