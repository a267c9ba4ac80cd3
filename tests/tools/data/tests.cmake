# The generated art is checked where the game finds it: every model and image
# in the run directory is read back and checked for shape, bounds and format.
add_test(NAME art_check COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/tools/data/check_art.py ${CELLBREAKER_RUN_DIR})
