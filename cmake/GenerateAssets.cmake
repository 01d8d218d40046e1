# cmake -DGENERATOR=<rotmarch-assetgen> -DGENERATOR_SOURCES=<folder> -DDATA=<the build's data folder> [-DFONT=<ttf>]
#       [-DOUTPUT=<folder of data, default images>] [-DSTAMP=<stamp name, default .assets-stamp>] -P GenerateAssets.cmake
#
# Writes a generator's files (the images and the font, or the sounds) into the build's data folder: only when
# a generated file is missing or the generator's sources changed. The stamp in the data folder records the
# sources' hash and the files written.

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
generated_current(${stamp} ${DATA} ${fingerprint} current)
if(current)
    return()
endif()

message(STATUS "Generating game ${OUTPUT} into ${DATA}")
# A generated file that is no longer made must not stay behind to be installed.
file(REMOVE_RECURSE ${DATA}/${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${DATA} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the ${OUTPUT} generator failed")
endif()
set(font_copy "")
if(FONT)
    set(font_copy ${DATA}/fonts/VeraBd.ttf)
    file(MAKE_DIRECTORY ${DATA}/fonts)
    file(COPY_FILE ${FONT} ${font_copy} ONLY_IF_DIFFERENT)
endif()
file(GLOB_RECURSE written RELATIVE ${DATA} ${DATA}/${OUTPUT}/* ${font_copy})
write_generated_stamp(${stamp} ${fingerprint} ${written})
