# Shared by the scripts that write generated files into the build's data folder. A stamp file holds
# the fingerprint of what made the files on its first line and the files written (relative to the data
# folder) on the lines after; it is written last, through a temporary file, so a build stopped half-way
# leaves no stamp that claims its files.

# generated_current(STAMP DATA FINGERPRINT OUT): OUT is true when the stamp holds this fingerprint and every
# file it lists is there.
function(generated_current stamp data fingerprint out)
    set(${out} FALSE PARENT_SCOPE)
    if(NOT EXISTS ${stamp})
        return()
    endif()
    file(STRINGS ${stamp} lines)
    list(POP_FRONT lines recorded)
    if(NOT recorded STREQUAL fingerprint OR NOT lines)
        return()
    endif()
    foreach(file ${lines})
        if(NOT EXISTS ${data}/${file})
            return()
        endif()
    endforeach()
    set(${out} TRUE PARENT_SCOPE)
endfunction()

# write_generated_stamp(STAMP FINGERPRINT FILE...): records the fingerprint and the files written.
function(write_generated_stamp stamp fingerprint)
    set(written ${ARGN})
    list(SORT written)
    string(REPLACE ";" "\n" listing "${written}")
    file(WRITE ${stamp}.tmp "${fingerprint}\n${listing}\n")
    file(RENAME ${stamp}.tmp ${stamp})
endfunction()
