# What the game tells the player, checked in the replay runner's screenshots
# of the real game: level titles, the goal's banner, the ending, the level
# select's locks, the difficulty mark and the volume bars.
add_test(NAME render.feedback_screens
  COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/tests/game/render/feedback_screens.py
          $<TARGET_FILE:cellbreaker-replay> ${CMAKE_SOURCE_DIR}/data/Data/Solutions
          ${CMAKE_BINARY_DIR}/feedback_screens
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(render.feedback_screens PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 600)
