# The generated art is checked where the game finds it: every model and image
# in the run directory is read back and checked for shape, bounds and format.
add_test(NAME art_check COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/tools/data/check_art.py ${CELLBREAKER_RUN_DIR})

# Every sound effect and music track loads through SDL_mixer 1.2 and has a
# sane length and level.
add_test(NAME audio_check COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/tools/data/audio/check.py ${CELLBREAKER_RUN_DIR} --mixer)
set_tests_properties(audio_check PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy)
