# The editor's model, writer and file tests link the editor library.
target_link_libraries(test_game_tools_editor PRIVATE ryeditor)
# The scripted sessions run the real editor, level tool and replay runner
# under the suite's display.
add_dependencies(test_game_tools_editor_gl cellbreaker-editor cellbreaker-level cellbreaker-replay)
target_compile_definitions(test_game_tools_editor_gl PRIVATE
  EDITOR_PROGRAM="$<TARGET_FILE:cellbreaker-editor>"
  LEVEL_TOOL="$<TARGET_FILE:cellbreaker-level>"
  REPLAY_RUNNER="$<TARGET_FILE:cellbreaker-replay>")
target_link_libraries(test_game_tools_editor_gl PRIVATE ryeditor)
