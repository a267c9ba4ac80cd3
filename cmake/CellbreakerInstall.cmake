# Installation (cmake --install, with CMAKE_INSTALL_PREFIX and DESTDIR as
# usual): the tools and a launcher named cellbreaker in the bin directory,
# the game executable itself in libexec/cellbreaker, the run directory as
# the data directory share/cellbreaker, and the desktop entry, AppStream
# metadata, icons and manual pages where desktops and man look for them.
include(GNUInstallDirs)

set(CELLBREAKER_SCREENSHOT_URL "" CACHE STRING
  "Web address under which docs/screenshots/ is published (AppStream wants absolute URLs); empty leaves the screenshots out of the metadata")

set(cellbreaker_packaging_dir ${CMAKE_SOURCE_DIR}/packaging)
set(cellbreaker_packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(cellbreaker_data_install_dir ${CMAKE_INSTALL_DATADIR}/cellbreaker)
set(cellbreaker_game_install_dir ${CMAKE_INSTALL_LIBEXECDIR}/cellbreaker)
set(CELLBREAKER_APPSTREAM_ID io.github.cellbreaker.cellbreaker)

# The game keeps its name (so the window's class and the process list say
# cellbreaker) in a folder of its own; the launcher takes the name in bin.
install(TARGETS cellbreaker RUNTIME DESTINATION ${cellbreaker_game_install_dir})
foreach(tool cellbreaker-editor cellbreaker-level cellbreaker-replay)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The launcher finds the game and its data relative to itself when all three
# folders are relative to the prefix, so the installed tree can be moved and
# tried out of a DESTDIR; absolute folders are written in as they are.
# Both are shell words for the launcher's assignments.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}"
   OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBEXECDIR}")
  set(CELLBREAKER_LAUNCHER_DATA_DIR "'${CMAKE_INSTALL_FULL_DATADIR}/cellbreaker'")
  set(CELLBREAKER_LAUNCHER_GAME "'${CMAKE_INSTALL_FULL_LIBEXECDIR}/cellbreaker/cellbreaker'")
else()
  file(RELATIVE_PATH data_from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${cellbreaker_data_install_dir})
  file(RELATIVE_PATH game_from_bin /prefix/${CMAKE_INSTALL_BINDIR}
       /prefix/${cellbreaker_game_install_dir}/cellbreaker)
  set(CELLBREAKER_LAUNCHER_DATA_DIR "\"$here/${data_from_bin}\"")
  set(CELLBREAKER_LAUNCHER_GAME "\"$here/${game_from_bin}\"")
endif()
configure_file(${cellbreaker_packaging_dir}/cellbreaker.in ${cellbreaker_packaging_out}/cellbreaker @ONLY)
install(PROGRAMS ${cellbreaker_packaging_out}/cellbreaker DESTINATION ${CMAKE_INSTALL_BINDIR})

# The run directory as assembled by the build (see CellbreakerData.cmake),
# without the generators' hidden bookkeeping files.
install(DIRECTORY ${CELLBREAKER_RUN_DIR}/ DESTINATION ${cellbreaker_data_install_dir}
        PATTERN ".*" EXCLUDE)

# Icons, drawn by the build in the hicolor sizes.
set(cellbreaker_icon_sizes 16 32 48 64 128 256)
set(cellbreaker_icons)
foreach(size ${cellbreaker_icon_sizes})
  list(APPEND cellbreaker_icons ${cellbreaker_packaging_out}/icons/hicolor/${size}x${size}/apps/cellbreaker.png)
endforeach()
add_custom_command(
  OUTPUT ${cellbreaker_icons}
  COMMAND ${CELLBREAKER_PYTHON} ${cellbreaker_packaging_dir}/make_icons.py ${cellbreaker_packaging_out}/icons
  DEPENDS ${cellbreaker_packaging_dir}/make_icons.py
  COMMENT "Drawing the application icons"
  VERBATIM)
add_custom_target(cellbreaker_icons ALL DEPENDS ${cellbreaker_icons})
install(DIRECTORY ${cellbreaker_packaging_out}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Desktop entry and AppStream metadata. The screenshots are the README's
# pictures in docs/screenshots/, listed once they have a web address.
install(FILES ${cellbreaker_packaging_dir}/cellbreaker.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(CELLBREAKER_SCREENSHOTS
  "level-blocks.png|One block of each colour, an elevator and the three ammo pickups around the player"
  "enemies.png|The whole cast: pet, blob, shooter, elevator, Zealot, Anubis, Colossus and creeper"
  "menu-main.png|The main menu")
function(cellbreaker_metainfo output base_url)
  set(CELLBREAKER_METAINFO_SCREENSHOTS "")
  if(base_url)
    string(REGEX REPLACE "/+$" "" base_url "${base_url}")
    set(block "  <screenshots>\n")
    set(type " type=\"default\"")
    foreach(entry ${CELLBREAKER_SCREENSHOTS})
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 file)
      list(GET parts 1 caption)
      string(APPEND block "    <screenshot${type}>\n"
                          "      <caption>${caption}</caption>\n"
                          "      <image>${base_url}/${file}</image>\n"
                          "    </screenshot>\n")
      set(type "")
    endforeach()
    string(APPEND block "  </screenshots>")
    set(CELLBREAKER_METAINFO_SCREENSHOTS "${block}")
  endif()
  configure_file(${cellbreaker_packaging_dir}/cellbreaker.metainfo.xml.in ${output} @ONLY)
endfunction()
set(CELLBREAKER_METAINFO ${cellbreaker_packaging_out}/${CELLBREAKER_APPSTREAM_ID}.metainfo.xml)
cellbreaker_metainfo(${CELLBREAKER_METAINFO} "${CELLBREAKER_SCREENSHOT_URL}")
install(FILES ${CELLBREAKER_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages: one page for the game and its tools, which point to it.
install(FILES ${cellbreaker_packaging_dir}/cellbreaker.6
              ${cellbreaker_packaging_dir}/cellbreaker-editor.6
              ${cellbreaker_packaging_dir}/cellbreaker-level.6
              ${cellbreaker_packaging_dir}/cellbreaker-replay.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The player's and level author's documents.
set(cellbreaker_docs)
foreach(doc README.md CHANGELOG.md docs/level-format.md docs/level-packs.md docs/replay-format.md)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${doc})
    list(APPEND cellbreaker_docs ${CMAKE_SOURCE_DIR}/${doc})
  endif()
endforeach()
install(FILES ${cellbreaker_docs} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/cellbreaker)
