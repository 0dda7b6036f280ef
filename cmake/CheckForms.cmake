# Runs uic on every form given in FORMS and fails on any warning: uic renames a
# duplicate object name with a warning only, which would silently break the
# by-name slot connections. With OUTPUT (one form), the generated header is
# kept there; a form with warnings leaves no header behind.
if(NOT OUTPUT)
  set(OUTPUT /dev/null)
endif()
foreach(form ${FORMS})
  execute_process(COMMAND "${UIC}" "${form}" -o "${OUTPUT}"
    RESULT_VARIABLE result ERROR_VARIABLE warnings OUTPUT_QUIET)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    if(NOT OUTPUT STREQUAL "/dev/null")
      file(REMOVE "${OUTPUT}")
    endif()
    message(FATAL_ERROR "uic on ${form}:\n${warnings}")
  endif()
endforeach()
