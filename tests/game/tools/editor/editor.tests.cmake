# The editor's model, writer and file tests link the editor library.
target_link_libraries(test_game_tools_editor PRIVATE ryeditor)
