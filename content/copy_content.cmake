# Mirrors the listed content folders into the resource folder (stale files removed).
string(REPLACE "," ";" DIR_LIST "${DIRS}")
foreach(d ${DIR_LIST})
  if(EXISTS ${SRC}/${d})
    file(REMOVE_RECURSE ${DST}/${d})
    # Authoring scripts and notes stay in the source tree.
    file(COPY ${SRC}/${d} DESTINATION ${DST} PATTERN "*.py" EXCLUDE PATTERN "*.md" EXCLUDE)
  endif()
endforeach()

# The template path table is read as the resource "TemplatePath" at the root; its paths start at the root too.
if(EXISTS ${SRC}/templates/TemplatePath.txt)
  file(COPY_FILE ${SRC}/templates/TemplatePath.txt ${DST}/TemplatePath.txt)
endif()
