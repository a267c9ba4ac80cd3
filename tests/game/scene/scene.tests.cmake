# The course of play in the replay runner's state lines and screenshots of
# the real game: the message of a player down, a demonstration's banner and
# its take-over, the ending holding the level still, help strips cleared.
add_test(NAME scene.flow_screens
  COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/tests/game/scene/flow_screens.py
          $<TARGET_FILE:cellbreaker-replay> ${CMAKE_SOURCE_DIR}/data/Data/Solutions
          ${CMAKE_SOURCE_DIR}/tests/game/scene/fixtures ${CMAKE_BINARY_DIR}/flow_screens
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(scene.flow_screens PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 600)
