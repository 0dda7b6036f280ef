# cmake -DPARAMETERS=<file> -P GavroTestEntries.cmake
# Writes the ctest entries of a test program registered by function (gavro_add_test's
# BY_FUNCTION): one entry a test function, and one a data row for the functions in ROWS,
# taken from the program's own lists, so that each function and row runs in one entry.
# PARAMETERS sets EXECUTABLE, ARGUMENTS, ENTRY, ROWS, ENVIRONMENT, TIMEOUT and OUTPUT.
cmake_minimum_required(VERSION 3.16)
include(${PARAMETERS})

# The listing lines of the program run with option.
function(list_program option out)
  # A listing is no test: a sanitizer build's leak report at exit must not fail the build.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                          ${EXECUTABLE} ${option}
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} ${option} failed (${result}):\n${errors}")
  endif()
  if(listing MATCHES ";")
    message(FATAL_ERROR "${EXECUTABLE} ${option} lists a name with a semicolon, which a ctest entry cannot carry:\n${listing}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

list_program(-functions lines)
set(functions)
foreach(line ${lines})
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    list(APPEND functions ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT functions)
  message(FATAL_ERROR "${EXECUTABLE} -functions lists no test function")
endif()
foreach(row_function ${ROWS})
  if(NOT row_function IN_LIST functions)
    message(FATAL_ERROR "${ENTRY}: BY_ROW names ${row_function}, which is no test function of ${EXECUTABLE}")
  endif()
endforeach()

# Each line of -datatags is "<class> <function>" or "<class> <function> <tag>".
set(selections)
if(ROWS)
  list_program(-datatags lines)
endif()
foreach(test_function ${functions})
  if(NOT test_function IN_LIST ROWS)
    list(APPEND selections ${test_function})
    continue()
  endif()
  set(tags)
  foreach(line ${lines})
    if(line MATCHES "^[^ ]+ ([^ ]+) (.+)$" AND CMAKE_MATCH_1 STREQUAL test_function)
      list(APPEND tags "${test_function}:${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(NOT tags)
    message(FATAL_ERROR "${ENTRY}: BY_ROW names ${test_function}, which has no data rows")
  endif()
  list(APPEND selections ${tags})
endforeach()
set(distinct ${selections})
list(REMOVE_DUPLICATES distinct)
if(NOT distinct STREQUAL selections)
  message(FATAL_ERROR "${ENTRY}: two data rows of one function have the same tag, so no entry could run one alone:\n${selections}")
endif()

list(JOIN ARGUMENTS " " arguments)
set(content)
foreach(selection ${selections})
  string(APPEND content
    "add_test([==[${ENTRY}.${selection}]==] [==[${EXECUTABLE}]==] ${arguments} [==[${selection}]==])\n"
    "set_tests_properties([==[${ENTRY}.${selection}]==] PROPERTIES"
    " ENVIRONMENT [==[${ENVIRONMENT}]==] TIMEOUT ${TIMEOUT})\n")
endforeach()
file(WRITE ${OUTPUT} "${content}")
