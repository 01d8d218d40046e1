# cmake -DSOURCE=<the checkout's data folder> -DDATA=<the build's data folder> -DGENERATED="<names>" -P LinkTrackedData.cmake
#
# Links every entry of the checkout's data folder (the levels, the definitions) into the build's, beside the
# generated images, sounds and pictures: the build's programs then play a level or definition as soon as it
# is saved, new levels included. Links whose entry has left the checkout go too.

file(MAKE_DIRECTORY ${DATA})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry ${entries})
    if(entry MATCHES "^\\.")
        continue()
    endif()
    list(FIND GENERATED ${entry} generated)
    if(generated GREATER_EQUAL 0)
        message(FATAL_ERROR "${SOURCE}/${entry} is kept in git, but the build writes ${DATA}/${entry}")
    endif()
    set(link ${DATA}/${entry})
    if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} target)
        if(target STREQUAL "${SOURCE}/${entry}")
            continue()
        endif()
        file(REMOVE ${link})
    elseif(EXISTS ${link})
        file(REMOVE_RECURSE ${link})
    endif()
    file(CREATE_LINK ${SOURCE}/${entry} ${link} SYMBOLIC)
endforeach()

file(GLOB present ${DATA}/*)
foreach(link ${present})
    if(IS_SYMLINK ${link} AND NOT EXISTS ${link})
        file(REMOVE ${link})
    endif()
endforeach()
