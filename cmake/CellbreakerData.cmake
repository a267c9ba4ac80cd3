# The run directory: the game is started with build/run as its working
# directory and finds everything there by the relative paths its data names.
# data/ in the repository mirrors that layout for the files kept as sources;
# generated files (images, sounds, music) are written by the generators under
# tools/data/, each a script that takes the run directory as its argument.
set(CELLBREAKER_RUN_DIR ${CMAKE_BINARY_DIR}/run)

file(GLOB_RECURSE CELLBREAKER_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
file(GLOB CELLBREAKER_GENERATORS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/data/gen_*.py)
file(GLOB_RECURSE CELLBREAKER_GENERATOR_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/data/*)

set(CELLBREAKER_DATA_STAMP ${CMAKE_BINARY_DIR}/run-data.stamp)
set(generator_commands)
foreach(generator ${CELLBREAKER_GENERATORS})
  list(APPEND generator_commands COMMAND ${CELLBREAKER_PYTHON} ${generator} ${CELLBREAKER_RUN_DIR})
endforeach()
add_custom_command(
  OUTPUT ${CELLBREAKER_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CELLBREAKER_RUN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CELLBREAKER_RUN_DIR}
  ${generator_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${CELLBREAKER_DATA_STAMP}
  DEPENDS ${CELLBREAKER_DATA_FILES} ${CELLBREAKER_GENERATOR_INPUTS}
  COMMENT "Assembling the run directory"
  VERBATIM)
add_custom_target(run_data ALL DEPENDS ${CELLBREAKER_DATA_STAMP})
