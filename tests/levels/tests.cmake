# The campaign's checks. Every level of Data/Level List.txt has a solution
# replay (<level file name>.replay in data/Data/Solutions, game data that h
# plays as a demonstration; composed from the .plan here by timeline.py);
# each runs through the real game without drawing and must reach the goal
# and start the next level, and again as the game's demonstration. The level tool must read every
# level without a warning, and check_campaign.py checks the list as a whole
# (a replay per level, every help image used, the level-select limit).
set(levels_dir ${CMAKE_SOURCE_DIR}/tests/levels)

# A designer's aid for writing solutions: lists the level's objects at given
# frames of a replay (see the file).
add_executable(cellbreaker-level-probe ${levels_dir}/RYLevelProbe.cpp)
target_link_libraries(cellbreaker-level-probe PRIVATE ryreplay)
set_target_properties(cellbreaker-level-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(solutions_dir ${CMAKE_SOURCE_DIR}/data/Data/Solutions)
# A whole game through the replay runner, driven by one of the scripts here.
function(add_level_replay_test name script)
  add_test(NAME ${name}
    COMMAND ${CELLBREAKER_PYTHON} ${levels_dir}/${script} $<TARGET_FILE:cellbreaker-replay> ${ARGN}
    WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
  # The game opens its window and GL context even when it draws nothing.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 300)
endfunction()

file(GLOB level_replays CONFIGURE_DEPENDS ${solutions_dir}/*.replay)
foreach(replay ${level_replays})
  get_filename_component(level ${replay} NAME_WE)
  add_level_replay_test(level_solution_${level} run_solution.py ${replay})
  # The same solution as the game's demonstration (h in the level).
  add_level_replay_test(level_demonstration_${level} demonstration.py ${replay})
endforeach()
# An arrow pressed during a demonstration takes the level over before the goal.
add_level_replay_test(level_demonstration_interrupted demonstration.py
  ${solutions_dir}/Level14.replay --interrupt)

# Every level left alone for its first six seconds keeps the player's health
# full, and shows its enemies clear of the title card, the help strip and
# the blocks in front of them.
add_level_replay_test(level_fair_start fair_start.py $<TARGET_FILE:cellbreaker-level-probe>)
# Level 1's terrace goes on behind the goal: a run past it stays up there.
add_level_replay_test(level_room_behind_goal run_solution.py ${levels_dir}/fixtures/behind-the-goal.replay)

add_test(NAME level_campaign
  COMMAND ${CELLBREAKER_PYTHON} ${levels_dir}/check_campaign.py
          $<TARGET_FILE:cellbreaker-level> ${solutions_dir}
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})

# What the player sees: the silhouette of a hidden player, the sky at the top
# of the screen (see sight.py).
add_test(NAME level_sight
  COMMAND ${CELLBREAKER_PYTHON} ${levels_dir}/sight.py
          $<TARGET_FILE:cellbreaker-replay> ${levels_dir} ${solutions_dir}
          ${CMAKE_BINARY_DIR}/sight
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
set_tests_properties(level_sight PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 300)
