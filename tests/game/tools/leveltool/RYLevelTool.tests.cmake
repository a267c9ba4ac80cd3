# The level tool's tests run the real cellbreaker-level executable.
add_dependencies(test_game_tools_leveltool cellbreaker-level)
