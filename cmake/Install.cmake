# What `cmake --install` puts where (GNU directories under the prefix) and the Debian package CPack makes
# of it (scripts/package.sh): the three programs, everything the game reads, the desktop entry, icons from
# our art tool, AppStream metadata, manual pages and the package's documents.
include(GNUInstallDirs)

set(ROTMARCH_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/rotmarch)
set(ROTMARCH_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rotmarch)
# The project's home and maintainer stay placeholders until it has a domain of its own ("invalid" never
# resolves); the licence is settled (COPYING).
set(ROTMARCH_HOME_DOMAIN "rotmarch.invalid" CACHE STRING "The project's home; the AppStream id is built from it")
set(ROTMARCH_LICENSE "GPL-3.0-or-later")
set(ROTMARCH_MAINTAINER "Rotmarch maintainers <maintainers@rotmarch.invalid>" CACHE STRING "The package's maintainer")
set(ROTMARCH_RELEASE_DATE 2026-12-13)
set(ROTMARCH_HOMEPAGE "https://${ROTMARCH_HOME_DOMAIN}")
string(REPLACE "." ";" domain_parts ${ROTMARCH_HOME_DOMAIN})
list(REVERSE domain_parts)
string(REPLACE ";" "." ROTMARCH_APPSTREAM_ID "${domain_parts}.Rotmarch")

# The programs look for the installed data relative to themselves, so that any prefix works.
file(RELATIVE_PATH data_from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ROTMARCH_DATA_DESTINATION})
set_property(SOURCE src/core/DataFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    ROTMARCH_INSTALLED_DATA="${data_from_bin}")
file(RELATIVE_PATH locale_from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_LOCALEDIR})
set_property(SOURCE src/core/Translation.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    ROTMARCH_INSTALLED_LOCALE="${locale_from_bin}")

install(TARGETS rotmarch rotmarch-mapcheck rotmarch-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The checkout's data files, and the images, sounds and level pictures the build generated into its own data
# folder; the font follows.
install(DIRECTORY data/ DESTINATION ${ROTMARCH_DATA_DESTINATION}
    PATTERN ".*" EXCLUDE)
set(generated_folders ${ROTMARCH_BUILD_DATA}/images ${ROTMARCH_BUILD_DATA}/sounds)
if(ROTMARCH_PREVIEWS)
    list(APPEND generated_folders ${ROTMARCH_BUILD_DATA}/previews)
endif()
install(DIRECTORY ${generated_folders} DESTINATION ${ROTMARCH_DATA_DESTINATION})
# Debian's own copy of the font, linked, with its package as a dependency; or a copy of ours for systems
# that lack it.
option(ROTMARCH_FONT_LINK "Install a link to the system's Bitstream Vera Bold rather than a copy" ON)
if(ROTMARCH_FONT_LINK)
    install(CODE "set(ROTMARCH_FONT_LINK_NAME \"${ROTMARCH_DATA_DESTINATION}/fonts/VeraBd.ttf\")
                  set(ROTMARCH_FONT_TARGET \"${VERA_BOLD}\")")
    install(SCRIPT cmake/InstallFontLink.cmake)
else()
    install(FILES ${ROTMARCH_BUILD_DATA}/fonts/VeraBd.ttf DESTINATION ${ROTMARCH_DATA_DESTINATION}/fonts)
endif()

# Desktop entry and icons.
install(FILES ${ROTMARCH_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(icon_root ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size 48x48 128x128 256x256)
    list(APPEND icon_files ${icon_root}/${size}/apps/rotmarch.png)
endforeach()
list(APPEND icon_files ${icon_root}/scalable/apps/rotmarch.svg)
add_custom_command(OUTPUT ${icon_files}
    COMMAND rotmarch-assetgen --icons ${icon_root}
    DEPENDS rotmarch-assetgen
    COMMENT "Painting the desktop icons")
add_custom_target(icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_root}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# AppStream metadata, manual pages and the changelog, with the project's version; pages and changelog
# gzipped as Debian wants them.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/rotmarch.metainfo.xml.in ${packaging_out}/untranslated/${ROTMARCH_APPSTREAM_ID}.metainfo.xml @ONLY)
rotmarch_translate_metainfo(${packaging_out}/untranslated/${ROTMARCH_APPSTREAM_ID}.metainfo.xml
    ${packaging_out}/${ROTMARCH_APPSTREAM_ID}.metainfo.xml)
install(FILES ${packaging_out}/${ROTMARCH_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
find_program(GZIP gzip REQUIRED)
set(gzipped)
foreach(file man/rotmarch.6 man/rotmarch-mapcheck.1 man/rotmarch-sim.1 changelog)
    configure_file(packaging/${file}.in ${packaging_out}/${file} @ONLY)
    add_custom_command(OUTPUT ${packaging_out}/${file}.gz
        COMMAND ${GZIP} -9n -c ${packaging_out}/${file} > ${packaging_out}/${file}.gz
        DEPENDS ${packaging_out}/${file})
    list(APPEND gzipped ${packaging_out}/${file}.gz)
endforeach()
add_custom_target(gzipped_documents ALL DEPENDS ${gzipped})
foreach(page rotmarch.6 rotmarch-mapcheck.1 rotmarch-sim.1)
    string(REGEX MATCH "[0-9]$" section ${page})
    install(FILES ${packaging_out}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

install(FILES README.md docs/level-authoring.md packaging/copyright ${packaging_out}/changelog.gz
    DESTINATION ${ROTMARCH_DOC_DESTINATION})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotmarch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# DESTDIR staging: the install rules then see the real prefix, /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageGamesFolder.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down zombie-survival shooter")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Walk a building seen from above, aim with the mouse and fire the one weapon
you carry. Zombies come in rounds: they enter at spawn points outside, find
their way to you around walls and closed doors, and batter through the
boarded windows. Hits and kills earn points; points buy wall weapons,
ammunition and doors.
.
The package includes rotmarch-mapcheck, a checker for level authors, and
rotmarch-sim, which runs the game headless with a playing bot.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ROTMARCH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ROTMARCH_FONT_LINK)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS ttf-bitstream-vera)
endif()
include(CPack)
