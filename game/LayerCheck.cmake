# Fails when a file under DIR (the layer LAYER) includes a header of a layer above it (ABOVE,
# the folder names separated by |).
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/(${ABOVE})/")
  if(lines)
    list(GET lines 0 line)
    message(FATAL_ERROR "${file}: game/${LAYER} reaches up to a layer above it: ${line}")
  endif()
endforeach()
file(TOUCH ${STAMP})
