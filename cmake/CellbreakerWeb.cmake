# The browser build: the engine and game libraries from the same sources,
# Emscripten's SDL 1.2 layer (SDL, SDL_image, SDL_mixer in JavaScript) and
# WebGL, the replay reader and checks, and game/web's entry point and page.
# The run directory is assembled by the same rules as the desktop's and
# packed whole into cellbreaker.data, the page's preloaded file system.
find_program(CELLBREAKER_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CELLBREAKER_WEB_RUN_DIR "" CACHE PATH
  "An assembled run directory to pack instead of assembling one (empty: assemble)")
# -O2, not the toolchain's -O3: the size and speed are alike, the build shorter.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

file(GLOB_RECURSE QX_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
add_library(qx STATIC ${QX_SOURCES})
target_include_directories(qx PUBLIC ${CMAKE_SOURCE_DIR})
# WebGL has frame buffers in its core only: the engine's EXT_framebuffer_object
# calls are the core calls of the same name without the suffix.
foreach(call BindFramebuffer BindRenderbuffer CheckFramebufferStatus FramebufferRenderbuffer
        FramebufferTexture2D GenFramebuffers GenRenderbuffers RenderbufferStorage)
  target_compile_definitions(qx PUBLIC gl${call}EXT=gl${call})
endforeach()

file(GLOB_RECURSE RY_SOURCES CONFIGURE_DEPENDS game/*.cpp)
list(FILTER RY_SOURCES EXCLUDE REGEX "/game/main\\.cpp$")
list(FILTER RY_SOURCES EXCLUDE REGEX "/game/tools/")
list(FILTER RY_SOURCES EXCLUDE REGEX "/game/web/")
add_library(ry STATIC ${RY_SOURCES})
target_link_libraries(ry PUBLIC qx)

# The replay pieces the page needs beside the game's own reader (game/replay):
# running a replay and the state hash. Screenshots leave the page as pixels
# (game/web) instead of PNG files.
set(replay_dir ${CMAKE_SOURCE_DIR}/game/tools/replay)
add_library(ryreplay STATIC ${replay_dir}/RYGameStateHash.cpp ${replay_dir}/RYReplayRunner.cpp)
target_link_libraries(ryreplay PUBLIC ry)

if(CELLBREAKER_WEB_RUN_DIR)
  set(CELLBREAKER_RUN_DIR ${CELLBREAKER_WEB_RUN_DIR})
  # A desktop build leaves its stamp beside its run directory.
  set(CELLBREAKER_DATA_STAMP)
  if(EXISTS ${CELLBREAKER_WEB_RUN_DIR}/../run-data.stamp)
    set(CELLBREAKER_DATA_STAMP ${CELLBREAKER_WEB_RUN_DIR}/../run-data.stamp)
  endif()
  add_custom_target(run_data)
else()
  include(cmake/CellbreakerData.cmake)
endif()

# Solution replays travel with the page, so that cellbreaker.html?replay=...
# plays one of them.
set(CELLBREAKER_WEB_REPLAYS ${CMAKE_BINARY_DIR}/replays)
file(GLOB web_replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Data/Solutions/*.replay
  ${CMAKE_SOURCE_DIR}/tests/web/*.replay)
set(web_replays_stamp ${CMAKE_BINARY_DIR}/replays.stamp)
add_custom_command(OUTPUT ${web_replays_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CELLBREAKER_WEB_REPLAYS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CELLBREAKER_WEB_REPLAYS}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_replays} ${CELLBREAKER_WEB_REPLAYS}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_replays_stamp}
  DEPENDS ${web_replays}
  VERBATIM)
add_custom_target(web_replays DEPENDS ${web_replays_stamp})

# The page's file system: the run directory without its music and with the
# sound effects as Ogg (game/web/make_site.py run).
set(web_run_dir ${CMAKE_BINARY_DIR}/web-run)
set(web_run_stamp ${CMAKE_BINARY_DIR}/web-run.stamp)
add_custom_command(OUTPUT ${web_run_stamp}
  COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/game/web/make_site.py run
          ${CELLBREAKER_RUN_DIR} ${web_run_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_run_stamp}
  DEPENDS ${CELLBREAKER_DATA_STAMP} ${CMAKE_SOURCE_DIR}/game/web/make_site.py
  COMMENT "Assembling the page's file system"
  VERBATIM)
add_custom_target(web_run DEPENDS ${web_run_stamp})
add_dependencies(web_run run_data)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS game/web/*.cpp)
add_executable(cellbreaker ${WEB_SOURCES})
target_link_libraries(cellbreaker PRIVATE ryreplay)
add_dependencies(cellbreaker web_run web_replays)
set_target_properties(cellbreaker PROPERTIES SUFFIX ".js")
# WebGL 2 where the browser has it, else WebGL 1; FULL_ES2 keeps the
# client-side arrays (the full-screen quad, the index lists) working. The
# page is our own (game/web/cellbreaker.html), so emcc writes only the
# JavaScript and never runs its HTML minifier, which Debian lacks. The page's
# file system is web-run at its root. Images are decoded in the program when
# the game loads them (stb_image), not all of them by the browser before the
# program starts: the first picture comes a third of a second sooner.
target_link_options(cellbreaker PRIVATE
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -sFULL_ES2=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXPORTED_RUNTIME_METHODS=[callMain,FS_createPath,FS_createDataFile]
  -sSTB_IMAGE=1
  "SHELL:--preload-file ${web_run_dir}@/"
  "SHELL:--preload-file ${CELLBREAKER_WEB_REPLAYS}@/replays")
set_property(TARGET cellbreaker APPEND PROPERTY LINK_DEPENDS ${web_run_stamp}
  ${web_replays_stamp})

# site/: what a host serves (scripts/web.sh --serve and --package, the tests).
set(web_site_dir ${CMAKE_BINARY_DIR}/site)
add_custom_command(OUTPUT ${web_site_dir}/index.html
  COMMAND ${CELLBREAKER_PYTHON} ${CMAKE_SOURCE_DIR}/game/web/make_site.py site ${CMAKE_BINARY_DIR}
          ${CELLBREAKER_RUN_DIR} ${CMAKE_SOURCE_DIR}/game/web/cellbreaker.html
          ${CMAKE_SOURCE_DIR}/packaging/make_icons.py ${web_site_dir}
  DEPENDS cellbreaker ${CMAKE_SOURCE_DIR}/game/web/cellbreaker.html
          ${CMAKE_SOURCE_DIR}/game/web/make_site.py ${CMAKE_SOURCE_DIR}/packaging/make_icons.py
          ${CELLBREAKER_DATA_STAMP}
  COMMENT "Writing the site"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${web_site_dir}/index.html)
