# cmake -DGENERATOR=<rotmarch-assetgen> -DGENERATOR_SOURCES=<folder> -DDATA=<data folder> [-DFONT=<ttf>]
#       [-DOUTPUT=<folder of data, default images>] [-DSTAMP=<stamp name, default .assets-stamp>] -P GenerateAssets.cmake
#
# Writes a generator's files (the images and the font, or the sounds) into the source tree's data folder
# once for every build folder: only when a generated file is missing or the generator's sources changed.
# The stamp in the data folder records the sources' hash and the files written; a lock keeps parallel
# builds from writing at the same time.

include(${CMAKE_CURRENT_LIST_DIR}/GeneratedStamp.cmake)

if(NOT OUTPUT)
    set(OUTPUT images)
endif()
if(NOT STAMP)
    set(STAMP .assets-stamp)
endif()

file(GLOB_RECURSE sources ${GENERATOR_SOURCES}/*.cpp ${GENERATOR_SOURCES}/*.hpp)
list(SORT sources)
set(fingerprint "")
foreach(source ${sources} ${FONT})
    file(SHA256 ${source} hash)
    string(APPEND fingerprint "${hash}")
endforeach()
string(SHA256 fingerprint "${fingerprint}")

set(stamp ${DATA}/${STAMP})
set(font_copy "")
if(FONT)
    set(font_copy ${DATA}/fonts/VeraBd.ttf)
endif()

generated_current(${stamp} ${DATA} ${fingerprint} current)
if(current)
    return()
endif()

file(LOCK ${DATA}/.assets-lock GUARD PROCESS TIMEOUT 600)
# Another build may have written them while this one waited.
generated_current(${stamp} ${DATA} ${fingerprint} current)
if(NOT current)
    message(STATUS "Generating game ${OUTPUT} into ${DATA}")
    execute_process(COMMAND ${GENERATOR} ${DATA} RESULT_VARIABLE failed)
    if(failed)
        file(LOCK ${DATA}/.assets-lock RELEASE)
        message(FATAL_ERROR "the ${OUTPUT} generator failed")
    endif()
    if(FONT)
        file(MAKE_DIRECTORY ${DATA}/fonts)
        file(COPY_FILE ${FONT} ${font_copy} ONLY_IF_DIFFERENT)
    endif()
    file(GLOB_RECURSE written RELATIVE ${DATA} ${DATA}/${OUTPUT}/* ${font_copy})
    write_generated_stamp(${stamp} ${fingerprint} ${written})
endif()
file(LOCK ${DATA}/.assets-lock RELEASE)
