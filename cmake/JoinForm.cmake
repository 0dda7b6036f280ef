# Joins a form from its skeleton and page files: every line
# "<!--@include NAME-->" of SKELETON is replaced by the file PARTS/NAME.
# The result is written to OUTPUT only when it changed, so uic and the
# compilers rerun only for a real change.
file(READ "${SKELETON}" form)
string(REGEX MATCHALL "<!--@include [^>]+-->" includes "${form}")
foreach(marker ${includes})
  string(REGEX REPLACE "<!--@include ([^>]+)-->" "\\1" name "${marker}")
  if(NOT EXISTS "${PARTS}/${name}")
    message(FATAL_ERROR "${SKELETON}: ${PARTS}/${name} does not exist")
  endif()
  file(READ "${PARTS}/${name}" part)
  string(REPLACE "${marker}" "${part}" form "${form}")
endforeach()
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT "${form}" STREQUAL "${previous}")
  file(WRITE "${OUTPUT}" "${form}")
endif()
