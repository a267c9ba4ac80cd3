# The real enemies and the test figures they wear, from the source tree.
target_compile_definitions(fuzz_contact_rules PRIVATE CELLBREAKER_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
