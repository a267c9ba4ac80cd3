# The browser build's tests. scripts/web.sh builds the page into web/ of this
# build tree, packing this build's run directory; then headless Chromium
# plays replays on it (tests/web/web_test.py), each checked against this
# build's desktop runner: the start screen and the first level as pictures
# (also with the 8-bit shadow maps of a browser without float targets, and
# on WebGL 1, at scale 1 and with the 3D at half scale),
# level 1's solution (its goal, then level 2) and the Anubis level's, with
# the same state hashes and no WebGL error.
set(web_tests_dir ${CMAKE_SOURCE_DIR}/tests/web)
set(web_build_dir ${CMAKE_BINARY_DIR}/web)

add_test(NAME web_build
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web.sh --build ${web_build_dir}
          --run-dir ${CELLBREAKER_RUN_DIR})
set_tests_properties(web_build PROPERTIES FIXTURES_SETUP web_page TIMEOUT 1800)

add_test(NAME web_shots
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_test.py shots ${web_build_dir}
          $<TARGET_FILE:cellbreaker-replay> ${web_tests_dir}/shots.replay
          ${CMAKE_BINARY_DIR}/web-shots
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
# The same pictures as a browser without float render targets draws them.
add_test(NAME web_shots_packed_shadow_maps
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_test.py shots ${web_build_dir}
          $<TARGET_FILE:cellbreaker-replay> ${web_tests_dir}/shots.replay
          ${CMAKE_BINARY_DIR}/web-shots-packed packed-shadow-maps
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
# And as a browser without WebGL 2 draws them.
add_test(NAME web_shots_webgl1
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_test.py shots ${web_build_dir}
          $<TARGET_FILE:cellbreaker-replay> ${web_tests_dir}/shots.replay
          ${CMAKE_BINARY_DIR}/web-shots-webgl1 webgl1
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
# And with the 3D drawn at half scale into its offscreen target, on WebGL 1
# (a depth render buffer of 16 bits, a colour texture that is not a power of two).
add_test(NAME web_shots_half_scale_webgl1
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_test.py shots ${web_build_dir}
          $<TARGET_FILE:cellbreaker-replay> ${web_tests_dir}/shots.replay
          ${CMAKE_BINARY_DIR}/web-shots-half-scale-webgl1 "webgl1&render-scale=0.5"
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
add_test(NAME web_replay_names
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_test.py names ${web_build_dir})
set(web_page_tests web_shots web_shots_packed_shadow_maps web_shots_webgl1
  web_shots_half_scale_webgl1 web_replay_names)
# Level 4's solution turns on the spot with Shift, whose key code differs in
# the browser.
foreach(level Level01 Level04 Level15)
  add_test(NAME web_solution_${level}
    COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_test.py replay ${web_build_dir}
            $<TARGET_FILE:cellbreaker-replay> ${CMAKE_SOURCE_DIR}/data/Data/Solutions/${level}.replay
    WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
  list(APPEND web_page_tests web_solution_${level})
endforeach()
# The page as a player meets it (tests/web/web_page_test.py): levels 1 and 21
# running the passes their time owes (the speed figures themselves are
# scripts/bench-web.sh's), the first picture over a slow link, the page at
# three window sizes, its recovery paths, and the package for a host. The
# two that measure run alone.
set(web_site_dir ${web_build_dir}/site)
foreach(check speed first-picture recovery)
  string(REPLACE "-" "_" name ${check})
  add_test(NAME web_page_${name}
    COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_page_test.py ${check} ${web_site_dir})
  list(APPEND web_page_tests web_page_${name})
endforeach()
add_test(NAME web_page_fit
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_page_test.py fit ${web_site_dir}
          $<TARGET_FILE:cellbreaker-replay> ${web_tests_dir}/shots.replay
          ${CMAKE_BINARY_DIR}/web-page-fit
  WORKING_DIRECTORY ${CELLBREAKER_RUN_DIR})
list(APPEND web_page_tests web_page_fit)
add_test(NAME web_package
  COMMAND ${CELLBREAKER_PYTHON} ${web_tests_dir}/web_page_test.py package
          ${CMAKE_SOURCE_DIR}/scripts/web.sh ${web_build_dir} ${CELLBREAKER_RUN_DIR}
          ${CMAKE_BINARY_DIR}/web-package)
list(APPEND web_page_tests web_package)
# web_package runs web.sh on the build the other tests read: alone as well.
set_tests_properties(web_page_speed web_page_first_picture web_package PROPERTIES RUN_SERIAL TRUE)
# The desktop runner opens its window and GL context even when it draws nothing.
set_tests_properties(${web_page_tests} PROPERTIES FIXTURES_REQUIRED web_page
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0" TIMEOUT 900)

# The browser loop's pure logic (game/web is built only by Emscripten):
# test_web compiles its two classes itself.
target_sources(test_web PRIVATE ${CMAKE_SOURCE_DIR}/game/web/RYWebPassClock.cpp
  ${CMAKE_SOURCE_DIR}/game/web/RYWebScaleController.cpp)
