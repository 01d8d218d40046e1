# Run by `cmake --install` (and CPack): links ROTMARCH_FONT_LINK_NAME, relative to the prefix, to the
# system's font ROTMARCH_FONT_TARGET. Under /usr the link is relative, as Debian wants links within one
# top-level folder; from any other prefix it is absolute.

set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ROTMARCH_FONT_LINK_NAME}")
get_filename_component(link_folder "${link}" DIRECTORY)
set(target "${ROTMARCH_FONT_TARGET}")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    get_filename_component(installed_folder "/usr/${ROTMARCH_FONT_LINK_NAME}" DIRECTORY)
    file(RELATIVE_PATH target "${installed_folder}" "${ROTMARCH_FONT_TARGET}")
endif()
message(STATUS "Installing: ${link} -> ${target}")
file(MAKE_DIRECTORY "${link_folder}")
file(REMOVE "${link}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
