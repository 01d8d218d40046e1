# The game's catalogues: po/LANG.po for each language of po/LINGUAS, compiled into
# <build>/locale/LANG/LC_MESSAGES/rotmarch.mo (where the uninstalled game finds them) and installed under
# share/locale. The pseudo-language, every text longer and accented, is made from the extracted texts for
# the tests and never installed. `cmake --build build --target pot` brings po/ up to date with the sources.
include(GNUInstallDirs)
find_package(Gettext REQUIRED)
find_package(Intl REQUIRED)
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ROTMARCH_LOCALE_BUILD ${CMAKE_BINARY_DIR}/locale)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS ROTMARCH_LANGUAGES REGEX "^[a-z]")
file(STRINGS ${CMAKE_SOURCE_DIR}/po/POTFILES.in potfiles REGEX "^[^#]")
set(text_sources)
foreach(file ${potfiles})
    list(APPEND text_sources ${CMAKE_SOURCE_DIR}/${file})
endforeach()

set(extracted ${CMAKE_BINARY_DIR}/po/rotmarch.pot)
set(extract_command ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -DXGETTEXT=${XGETTEXT}
    -DMSGCAT=${MSGCAT})
set(extract_script -P ${CMAKE_SOURCE_DIR}/cmake/ExtractTexts.cmake)
add_custom_command(OUTPUT ${extracted}
    COMMAND ${extract_command} -DOUTPUT=${extracted} ${extract_script}
    DEPENDS ${text_sources} ${CMAKE_SOURCE_DIR}/po/POTFILES.in ${CMAKE_SOURCE_DIR}/cmake/ExtractTexts.cmake
    COMMENT "Extracting the game's texts")

set(catalogues)
foreach(language ${ROTMARCH_LANGUAGES})
    set(mo ${ROTMARCH_LOCALE_BUILD}/${language}/LC_MESSAGES/rotmarch.mo)
    add_custom_command(OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ROTMARCH_LOCALE_BUILD}/${language}/LC_MESSAGES
        COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${language}.po
        DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po
        COMMENT "Compiling the ${language} catalogue")
    list(APPEND catalogues ${mo})
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()

set(pseudo_po ${CMAKE_BINARY_DIR}/po/pseudo.po)
set(pseudo_mo ${ROTMARCH_LOCALE_BUILD}/pseudo/LC_MESSAGES/rotmarch.mo)
add_custom_command(OUTPUT ${pseudo_mo}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/pseudo/pseudo_po.py ${extracted} ${pseudo_po}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ROTMARCH_LOCALE_BUILD}/pseudo/LC_MESSAGES
    COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o ${pseudo_mo} ${pseudo_po}
    DEPENDS ${extracted} ${CMAKE_SOURCE_DIR}/tools/pseudo/pseudo_po.py
    COMMENT "Making the pseudo-language")
add_custom_target(translations ALL DEPENDS ${catalogues} ${pseudo_mo})

# The desktop entry and the AppStream file with their translations merged in.
set(ROTMARCH_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/rotmarch.desktop)
add_custom_command(OUTPUT ${ROTMARCH_DESKTOP_FILE}
    COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --desktop --template ${CMAKE_SOURCE_DIR}/packaging/rotmarch.desktop
        -d ${CMAKE_SOURCE_DIR}/po -o ${ROTMARCH_DESKTOP_FILE}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/rotmarch.desktop ${CMAKE_SOURCE_DIR}/po/LINGUAS
        ${CMAKE_SOURCE_DIR}/po/de.po ${CMAKE_SOURCE_DIR}/po/fr.po ${CMAKE_SOURCE_DIR}/po/es.po
    COMMENT "Translating the desktop entry")
# Takes the configured AppStream file (Install.cmake) and writes the translated one beside it.
function(rotmarch_translate_metainfo template output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --xml --template ${template} -d ${CMAKE_SOURCE_DIR}/po -o ${output}
        DEPENDS ${template} ${CMAKE_SOURCE_DIR}/po/LINGUAS
            ${CMAKE_SOURCE_DIR}/po/de.po ${CMAKE_SOURCE_DIR}/po/fr.po ${CMAKE_SOURCE_DIR}/po/es.po
        COMMENT "Translating the AppStream file")
    add_custom_target(translated_metainfo ALL DEPENDS ${output} ${ROTMARCH_DESKTOP_FILE})
endfunction()

# po/ brought up to date: the .pot extracted afresh, each catalogue merged with it.
set(merge_commands)
foreach(language ${ROTMARCH_LANGUAGES})
    list(APPEND merge_commands COMMAND ${GETTEXT_MSGMERGE_EXECUTABLE} --quiet --update --backup=none
        ${CMAKE_SOURCE_DIR}/po/${language}.po ${CMAKE_SOURCE_DIR}/po/rotmarch.pot)
endforeach()
add_custom_target(pot
    COMMAND ${extract_command} -DOUTPUT=${CMAKE_SOURCE_DIR}/po/rotmarch.pot ${extract_script}
    ${merge_commands}
    COMMENT "Bringing po/ up to date with the sources")
