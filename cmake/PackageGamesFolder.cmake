# Run by CPack on the staged files before it builds the Debian package: Debian keeps the programs of a
# game in /usr/games (Policy 11.11), so the three move there from /usr/bin. They still find
# /usr/share/rotmarch, as ../share/rotmarch.

set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${staging}/bin/rotmarch")
    message(FATAL_ERROR "no staged game in ${staging}/bin")
endif()
file(RENAME "${staging}/bin" "${staging}/games")
