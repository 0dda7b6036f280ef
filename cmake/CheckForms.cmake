# Runs uic on every form given in FORMS and fails on any warning: uic renames a
# duplicate object name with a warning only, which would silently break the
# by-name slot connections.
foreach(form ${FORMS})
  execute_process(COMMAND "${UIC}" "${form}" -o /dev/null
    RESULT_VARIABLE result ERROR_VARIABLE warnings OUTPUT_QUIET)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "uic on ${form}:\n${warnings}")
  endif()
endforeach()
