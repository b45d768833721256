# Mirrors the listed content folders into the resource folder (stale files removed).
string(REPLACE "," ";" DIR_LIST "${DIRS}")
foreach(d ${DIR_LIST})
  if(EXISTS ${SRC}/${d})
    file(REMOVE_RECURSE ${DST}/${d})
    file(COPY ${SRC}/${d} DESTINATION ${DST})
  endif()
endforeach()
