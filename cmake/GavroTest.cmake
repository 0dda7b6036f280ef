# gavro_add_test(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value>...]
#                [SCREENS <WxH>...])
# One QtTest executable, registered with ctest and run on the offscreen platform.
# With SCREENS it is registered once per screen size instead, as <name>_<WxH>
# with GAVRO_TEST_SCREEN=<WxH>: a test that brings up its own X screen of that size.
# It is compiled with the precompiled header GAVRO_TEST_PCH names, if any.
#
# gavro_add_test(<entry> EXECUTABLE <name> [ENVIRONMENT <VAR=value>...])
# One more ctest entry for the executable <name> that gavro_add_test built, run
# with ENVIRONMENT added (later assignments win over the offscreen platform).
function(gavro_add_test name)
  cmake_parse_arguments(ARG "" "EXECUTABLE" "SOURCES;LIBS;ENVIRONMENT;SCREENS" ${ARGN})
  if(ARG_EXECUTABLE)
    _gavro_register_test(${name} ${ARG_EXECUTABLE} ${ARG_ENVIRONMENT})
    return()
  endif()
  _gavro_build_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  if(ARG_SCREENS)
    foreach(screen ${ARG_SCREENS})
      _gavro_register_test(${name}_${screen} ${name} GAVRO_TEST_SCREEN=${screen} ${ARG_ENVIRONMENT})
    endforeach()
  else()
    _gavro_register_test(${name} ${name} ${ARG_ENVIRONMENT})
  endif()
endfunction()

# One ctest entry: the executable on the offscreen platform with the environment
# given after it.
function(_gavro_register_test entry executable)
  # No cap on QtTest's messages: the link's debug lines before a failure show how far it got.
  add_test(NAME ${entry} COMMAND ${executable} -maxwarnings 0)
  set(environment QT_QPA_PLATFORM=offscreen ${ARGN})
  set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
endfunction()

# The executable of gavro_add_test.
function(_gavro_build_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  # A test declares its classes in its sources, each of which includes its own .moc:
  # one moc run per such source replaces AUTOMOC's scan of the target and its empty
  # collection unit, which together cost more than the moc itself. A class declared
  # in a header among the sources gets moc's own source file, compiled with the test.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    # The scan is made again whenever the file changes.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(STRINGS ${path} declares REGEX "^[ \t]*Q_(OBJECT|GADGET)([^A-Za-z0-9_].*)?$" LIMIT_COUNT 1)
    if(NOT declares)
      continue()
    endif()
    get_filename_component(base ${source} NAME_WE)
    if(path MATCHES "\\.(h|hpp)$")
      # Beside the test's other moc output, so that tests sharing the header do not
      # generate one file twice.
      qt5_generate_moc(${path} ${moc_dir}/moc_${base}.cpp TARGET ${name})
      target_sources(${name} PRIVATE ${moc_dir}/moc_${base}.cpp)
    else()
      file(STRINGS ${path} includes_moc REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${base}\\.moc[\">]" LIMIT_COUNT 1)
      if(NOT includes_moc)
        message(FATAL_ERROR "${path} declares a class with Q_OBJECT or Q_GADGET but does not include "
          "its moc output, so the class would not link: add the line\n  #include \"${base}.moc\"\n"
          "at the end of the file, or declare the class in a header listed among the test's SOURCES.")
      endif()
      qt5_generate_moc(${path} ${moc_dir}/${base}.moc TARGET ${name})
      target_sources(${name} PRIVATE ${moc_dir}/${base}.moc)
    endif()
  endforeach()
  target_include_directories(${name} PRIVATE ${moc_dir})
  if(GAVRO_TEST_PCH)
    gavro_use_pch(${name} ${GAVRO_TEST_PCH})
  endif()
endfunction()
