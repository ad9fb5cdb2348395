# cmake -DFOLDER=<folder> -DSTAMP=<file> -P check_includes.cmake: fails when a file of
# FOLDER includes by a path with "..", the one way around a layer's include path (a
# quoted include looks beside the including file first).
file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(found)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  foreach(line IN LISTS lines)
    list(APPEND found "${file}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "an include that climbs out of its layer:\n${found}")
endif()
file(TOUCH ${STAMP})
