# Builds once wrote their generated files into the checkout's data folder, whose images/, fonts/, sounds/ and
# previews/ git ignored; the build folder holds them now (see CMakeLists.txt). Left there, a complete but stale
# copy would be found before the build's own, so they are removed, once, with the old builds' stamps.

set(old_data ${CMAKE_SOURCE_DIR}/data)
file(GLOB old_stamps ${old_data}/.assets-stamp ${old_data}/.sounds-stamp ${old_data}/.previews-stamp)
if(old_stamps)
    message(STATUS "Removing the files old builds generated into ${old_data}")
    file(REMOVE_RECURSE ${old_data}/images ${old_data}/fonts ${old_data}/sounds ${old_data}/previews
        ${old_data}/.previews-partial)
    file(GLOB old_bookkeeping ${old_data}/.assets-* ${old_data}/.sounds-* ${old_data}/.previews-*)
    file(REMOVE ${old_bookkeeping})
endif()
