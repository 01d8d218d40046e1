# cmake -DCHECKER=<rotmarch-mapcheck> -DXVFB_RUN=<xvfb-run> -DSOURCE_ROOT=<checkout> -P GeneratePreviews.cmake
#
# Draws the level menu's picture of every level in data/maps into data/previews with the map checker, once
# for every build folder: only when a picture is missing or something that draws them changed (the levels,
# the generated images, the game's or the checker's sources). The checker draws under an X server of its
# own, with its software renderer, so that the pictures never depend on the building machine's graphics card. The stamp and the
# lock work as the generated images' do (GenerateAssets.cmake); the lock is theirs, as the pictures read them.
#
# Run with -DDRAW_INTO=<folder> it is the part inside the X server: it draws every level into that folder.

set(PREVIEW_OPTIONS --preview-size 512 --plain)
set(DATA ${SOURCE_ROOT}/data)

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

file(GLOB levels ${DATA}/maps/*.svg)
file(GLOB_RECURSE sources ${SOURCE_ROOT}/src/*.cpp ${SOURCE_ROOT}/src/*.hpp ${SOURCE_ROOT}/tools/mapcheck/*.cpp
    ${SOURCE_ROOT}/tools/mapcheck/*.hpp)
set(inputs ${levels} ${DATA}/.assets-stamp ${DATA}/xml/weapons.xml ${DATA}/xml/zombies.xml ${CMAKE_CURRENT_LIST_FILE}
    ${sources})
list(SORT inputs)
set(fingerprint "${PREVIEW_OPTIONS}")
foreach(input ${inputs})
    file(RELATIVE_PATH name ${SOURCE_ROOT} ${input})
    file(SHA256 ${input} hash)
    string(APPEND fingerprint "${name}${hash}")
endforeach()
string(SHA256 fingerprint "${fingerprint}")

generated_current(${stamp} ${DATA} ${fingerprint} current)
if(current)
    return()
endif()

file(LOCK ${DATA}/.assets-lock GUARD PROCESS TIMEOUT 600)
generated_current(${stamp} ${DATA} ${fingerprint} current)
if(NOT current)
    message(STATUS "Drawing the level menu's pictures into ${output}")
    file(REMOVE_RECURSE ${partial})
    file(MAKE_DIRECTORY ${partial})
    execute_process(
        COMMAND ${XVFB_RUN} -a -s "-screen 0 640x480x24 -noreset"
            ${CMAKE_COMMAND} -DCHECKER=${CHECKER} -DSOURCE_ROOT=${SOURCE_ROOT} -DDRAW_INTO=${partial}
            -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE failed)
    if(failed)
        file(REMOVE_RECURSE ${partial})
        file(LOCK ${DATA}/.assets-lock RELEASE)
        message(FATAL_ERROR "drawing the level menu's pictures failed")
    endif()
    # A level taken out of data/maps takes its picture with it.
    file(REMOVE_RECURSE ${output})
    file(RENAME ${partial} ${output})
    file(GLOB written RELATIVE ${DATA} ${output}/*.png)
    write_generated_stamp(${stamp} ${fingerprint} ${written})
endif()
file(LOCK ${DATA}/.assets-lock RELEASE)
