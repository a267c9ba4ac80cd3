# The campaign's checks. Every level of Data/Level List.txt has a solution
# replay here (<level file name>.replay, composed from the .plan beside it by
# timeline.py); each runs through the real game without drawing and must
# reach the goal and start the next level. The level tool must read every
# level without a warning, and check_campaign.py checks the list as a whole
# (a replay per level, every help image used, the level-select limit).
set(levels_dir ${CMAKE_SOURCE_DIR}/tests/levels)

# A designer's aid for writing solutions: lists the level's objects at given
# frames of a replay (see the file).
add_executable(cellbreaker-level-probe ${levels_dir}/RYLevelProbe.cpp)
target_link_libraries(cellbreaker-level-probe PRIVATE ryreplay)
set_target_properties(cellbreaker-level-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

file(GLOB level_replays CONFIGURE_DEPENDS ${levels_dir}/*.replay)
foreach(replay ${level_replays})
  get_filename_component(level ${replay} NAME_WE)
  add_test(NAME level_solution_${level}
    COMMAND ${CELLBREAKER_PYTHON} ${levels_dir}/run_solution.py
            $<TARGET_FILE:cellbreaker-replay> ${replay}
    WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
  # The game opens its window and GL context even when it draws nothing.
  set_tests_properties(level_solution_${level} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endforeach()

add_test(NAME level_campaign
  COMMAND ${CELLBREAKER_PYTHON} ${levels_dir}/check_campaign.py
          $<TARGET_FILE:cellbreaker-level> ${levels_dir}
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})

# What the player sees: the silhouette of a hidden player, the sky at the top
# of the screen (see sight.py).
add_test(NAME level_sight
  COMMAND ${CELLBREAKER_PYTHON} ${levels_dir}/sight.py
          $<TARGET_FILE:cellbreaker-replay> ${levels_dir} ${CMAKE_BINARY_DIR}/sight
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(level_sight PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 300)
