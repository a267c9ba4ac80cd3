# The main-program tests start the real game executable.
add_dependencies(test_game cellbreaker)
