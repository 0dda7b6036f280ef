# Runs qlalr on GRAMMAR with OUTPUT_DIR as working folder, where it writes its
# files. qlalr reports conflicts and useless rules on stderr but still exits
# with 0, so any output at all fails the build.
execute_process(
  COMMAND "${QLALR}" --no-debug "${GRAMMAR}"
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  file(REMOVE ${OUTPUTS})
  message(FATAL_ERROR "qlalr rejected ${GRAMMAR} (exit ${result}):\n${output}")
endif()
