# The interpreter's own sources are compiled into the target, so that they
# carry the fuzzer's coverage instrumentation (the ry library does not) and
# the mutations are guided by what the interpreter does; the linker then
# takes these copies instead of the library's.
file(GLOB level_script_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/game/script/RYLevelFileReader*.cpp)
target_sources(fuzz_level_script PRIVATE ${level_script_sources})
