# The start-up benchmark's bare window (bench/startup/): SDL and GL only, so
# that it shows what a frame costs a program that loads nothing else.
pkg_check_modules(BARE_SDL REQUIRED IMPORTED_TARGET sdl)
add_executable(bench_bare_window ${CMAKE_SOURCE_DIR}/bench/startup/bare_window.cpp)
target_link_libraries(bench_bare_window PRIVATE PkgConfig::BARE_SDL OpenGL::GL)
