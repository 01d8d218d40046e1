# Extracts the game's texts into a .pot: the C++ sources, the desktop entry and the AppStream file named in
# po/POTFILES.in. Run as a script: -DSOURCE_ROOT=... -DOUTPUT=... -DXGETTEXT=... -DMSGCAT=...
file(STRINGS ${SOURCE_ROOT}/po/POTFILES.in listed REGEX "^[^#]")
set(code)
set(desktop)
set(metainfo)
foreach(file ${listed})
    if(file MATCHES "\\.desktop$")
        list(APPEND desktop ${file})
    elseif(file MATCHES "\\.metainfo\\.xml\\.in$")
        list(APPEND metainfo ${file})
    else()
        list(APPEND code ${file})
    endif()
endforeach()

set(common --package-name=rotmarch --msgid-bugs-address=maintainers@rotmarch.invalid --from-code=UTF-8
    --add-comments=TRANSLATORS: --sort-by-file)
# Scratch files in the folder the script runs in (the build's), never beside a .pot in the sources.
set(parts ${CMAKE_CURRENT_BINARY_DIR}/pot-parts)
file(MAKE_DIRECTORY ${parts})
function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_ROOT} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "text extraction failed: ${ARGN}")
    endif()
endfunction()
run(${XGETTEXT} ${common} --language=C++ --keyword=_ --keyword=N_ --keyword=ngettext:1,2 --force-po
    -o ${parts}/code.pot ${code})
run(${XGETTEXT} ${common} --language=Desktop -k --keyword=GenericName --keyword=Comment --keyword=Keywords
    --force-po -o ${parts}/desktop.pot ${desktop})
run(${XGETTEXT} ${common} --its=/usr/share/gettext/its/metainfo.its --force-po -o ${parts}/metainfo.pot
    ${metainfo})
run(${MSGCAT} --use-first -o ${OUTPUT}.tmp ${parts}/code.pot ${parts}/desktop.pot ${parts}/metainfo.pot)
# The date line changes on every run; a .pot that says the same is left alone so nothing rebuilds.
file(READ ${OUTPUT}.tmp fresh)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" fresh_body "${fresh}")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
    string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" old_body "${old}")
    if(old_body STREQUAL fresh_body)
        file(REMOVE ${OUTPUT}.tmp)
        return()
    endif()
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
