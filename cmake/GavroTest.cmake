# gavro_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable, registered with ctest and run on the offscreen platform.
# It is compiled with the precompiled header GAVRO_TEST_PCH names, if any.
function(gavro_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  if(GAVRO_TEST_PCH)
    gavro_use_pch(${name} ${GAVRO_TEST_PCH})
  endif()
  # No cap on QtTest's messages: the link's debug lines before a failure show how far it got.
  add_test(NAME ${name} COMMAND ${name} -maxwarnings 0)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 300)
endfunction()
