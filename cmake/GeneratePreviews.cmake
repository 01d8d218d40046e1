# cmake -DCHECKER=<rotmarch-mapcheck> -DXVFB_RUN=<xvfb-run> -DDATA=<the build's data folder> -DSOURCE_ROOT=<checkout>
#       -P GeneratePreviews.cmake
#
# Draws the level menu's picture of every level in the data folder's maps/ into its previews/ with the map
# checker: only when a picture is missing or something that draws them changed (the levels, the definitions,
# the generated images, and the sources that turn a level into a picture: the checker's renderer and the
# game's level pieces and their drawing). The checker draws under an X server of its own, with its software
# renderer, so that the pictures never depend on the building machine's graphics card. The stamp works as the
# generated images' does (GenerateAssets.cmake).
#
# Run with -DDRAW_INTO=<folder> it is the part inside the X server: it draws every level into that folder.

set(PREVIEW_OPTIONS --preview-size 512 --plain)

if(DRAW_INTO)
    file(GLOB levels ${DATA}/maps/*.svg)
    list(SORT levels)
    foreach(level ${levels})
        get_filename_component(name ${level} NAME_WE)
        # The leak checker of a sanitizer build would count the graphics driver's blocks left at exit.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ROTMARCH_DATA=${DATA} ASAN_OPTIONS=detect_leaks=0
                ${CHECKER} --preview ${DRAW_INTO}/${name}.png ${PREVIEW_OPTIONS} ${level}
            RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
        # 1: the level has errors (the map checker's tests say which); its picture is drawn all the same.
        if(NOT (status EQUAL 0 OR status EQUAL 1) OR NOT EXISTS ${DRAW_INTO}/${name}.png)
            message(FATAL_ERROR "the map checker drew no picture of ${level} (status ${status}):\n${report}")
        endif()
    endforeach()
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/GeneratedStamp.cmake)
set(stamp ${DATA}/.previews-stamp)
set(output ${DATA}/previews)
set(partial ${DATA}/.previews-partial)

# What a picture is made of: an edit anywhere else in the game leaves the pictures as they are.
set(drawing_sources
    tools/mapcheck/PreviewRenderer tools/mapcheck/LoadedLevel
    src/core/Camera src/core/RenderWindowUser src/core/SpriteBatcher
    src/objects/* src/actors/* src/game/level/*)
set(sources "")
foreach(pattern ${drawing_sources})
    file(GLOB matched ${SOURCE_ROOT}/${pattern}.cpp ${SOURCE_ROOT}/${pattern}.hpp)
    if(NOT matched)
        message(FATAL_ERROR "GeneratePreviews.cmake: no source is ${pattern}.cpp or .hpp any more; name what draws "
            "the pictures now")
    endif()
    list(APPEND sources ${matched})
endforeach()
file(GLOB levels ${DATA}/maps/*.svg)
set(inputs ${levels} ${DATA}/.assets-stamp ${DATA}/xml/weapons.xml ${DATA}/xml/zombies.xml)
list(SORT inputs)
list(SORT sources)
set(fingerprint "${PREVIEW_OPTIONS}")
foreach(input ${inputs})
    file(RELATIVE_PATH name ${DATA} ${input})
    file(SHA256 ${input} hash)
    string(APPEND fingerprint "${name}${hash}")
endforeach()
foreach(input ${sources} ${CMAKE_CURRENT_LIST_FILE})
    file(RELATIVE_PATH name ${SOURCE_ROOT} ${input})
    file(SHA256 ${input} hash)
    string(APPEND fingerprint "${name}${hash}")
endforeach()
string(SHA256 fingerprint "${fingerprint}")

generated_current(${stamp} ${DATA} ${fingerprint} current)
if(current)
    return()
endif()

message(STATUS "Drawing the level menu's pictures into ${output}")
file(REMOVE_RECURSE ${partial})
file(MAKE_DIRECTORY ${partial})
execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 640x480x24 -noreset"
        ${CMAKE_COMMAND} -DCHECKER=${CHECKER} -DDATA=${DATA} -DDRAW_INTO=${partial} -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE failed)
if(failed)
    file(REMOVE_RECURSE ${partial})
    message(FATAL_ERROR "drawing the level menu's pictures failed")
endif()
# A level taken out of maps/ takes its picture with it.
file(REMOVE_RECURSE ${output})
file(RENAME ${partial} ${output})
file(GLOB written RELATIVE ${DATA} ${output}/*.png)
write_generated_stamp(${stamp} ${fingerprint} ${written})
