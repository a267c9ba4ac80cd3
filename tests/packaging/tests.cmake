# Packaging checks: the desktop entry, the AppStream metadata and the manual
# page pass their validators without a single remark, and the installed game
# starts through its launcher from another directory (needs an X display).
set(packaging_source ${CMAKE_SOURCE_DIR}/packaging)

# A missing validator fails its test with the package to install, instead of
# the check quietly not happening.
function(packaging_validator_test name program package)
  if(program)
    add_test(NAME ${name} COMMAND ${program} ${ARGN})
  else()
    add_test(NAME ${name} COMMAND sh -c "echo 'not found: install the Debian package ${package}'; exit 1")
  endif()
endfunction()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
packaging_validator_test(packaging_desktop_entry "${DESKTOP_FILE_VALIDATE}" desktop-file-utils
  ${packaging_source}/cellbreaker.desktop)
# desktop-file-validate reports hints and warnings with a zero status.
set_tests_properties(packaging_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "(error|warning|hint):")

# The metadata as installed, and once more with the screenshots block that a
# published screenshot address adds.
find_program(APPSTREAMCLI appstreamcli)
set(metainfo_with_screenshots ${CMAKE_BINARY_DIR}/packaging/with-screenshots/${CELLBREAKER_APPSTREAM_ID}.metainfo.xml)
cellbreaker_metainfo(${metainfo_with_screenshots} "https://example.org/cellbreaker/docs/screenshots")
foreach(variant "" _screenshots)
  if(variant)
    set(metainfo ${metainfo_with_screenshots})
  else()
    set(metainfo ${CELLBREAKER_METAINFO})
  endif()
  packaging_validator_test(packaging_metainfo${variant} "${APPSTREAMCLI}" appstream
    validate --no-net --pedantic ${metainfo})
  # Pedantic remarks (P:) and infos (I:) do not change the status either.
  set_tests_properties(packaging_metainfo${variant} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIP]: ")
endforeach()

# man prints groff's warnings on standard error; any of them fails the test.
add_test(NAME packaging_manual_page
  COMMAND sh -c "warnings=$(man -l --warnings -E UTF-8 \"$1\" 2>&1 >/dev/null) && [ -z \"$warnings\" ] || { echo \"$warnings\"; exit 1; }"
          sh ${packaging_source}/cellbreaker.6)

add_test(NAME packaging_install_and_start
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_and_start.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR}/tests/packs/tiny)
set_tests_properties(packaging_install_and_start PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 300)
