# Run by the build (cmake -P): fails when a source includes a file by a path that climbs out of
# its folder (#include "../platform/x.h"). Such a path finds a header beside the source instead of
# through the include folder of a library the target links, so it would let any file reach any
# header and pass round the layers of cmake/Layers.cmake. Include by the path from the repository
# root ("platform/core/x.h"), or for a test's helper from tests/ ("platform/pdf_structure.h").
#
# Arguments: -DSOURCE_DIR=<repository root> -DSTAMP=<file written when every source passes>
# -DFOLDERS=<folder,...> (relative to the root).
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(offenders)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.inc)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line ${lines})
      file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
      list(APPEND offenders "${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " shown)
  message(FATAL_ERROR "An include climbs out of its folder (name the header from the repository root):\n  ${shown}")
endif()
file(TOUCH ${STAMP})
