# gavro_add_test(<name> SOURCES <files...> LIBS <targets...> [SCREENS <WxH...>])
# One QtTest executable, registered with ctest and run on the offscreen platform.
# With SCREENS it is registered once per screen size instead, as <name>_<WxH>
# with GAVRO_TEST_SCREEN=<WxH>: a test that brings up its own X screen of that size.
# It is compiled with the precompiled header GAVRO_TEST_PCH names, if any.
function(gavro_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  # A test declares its classes in its sources, each of which includes its own .moc:
  # one moc run per such source replaces AUTOMOC's scan of the target and its empty
  # collection unit, which together cost more than the moc itself.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    file(STRINGS ${path} declares REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
    if(declares)
      get_filename_component(base ${source} NAME_WE)
      qt5_generate_moc(${path} ${moc_dir}/${base}.moc TARGET ${name})
      target_sources(${name} PRIVATE ${moc_dir}/${base}.moc)
    endif()
  endforeach()
  target_include_directories(${name} PRIVATE ${moc_dir})
  if(GAVRO_TEST_PCH)
    gavro_use_pch(${name} ${GAVRO_TEST_PCH})
  endif()
  # No cap on QtTest's messages: the link's debug lines before a failure show how far it got.
  if(ARG_SCREENS)
    foreach(screen ${ARG_SCREENS})
      add_test(NAME ${name}_${screen} COMMAND ${name} -maxwarnings 0)
      set_tests_properties(${name}_${screen} PROPERTIES
        ENVIRONMENT "GAVRO_TEST_SCREEN=${screen}"
        TIMEOUT 300)
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} -maxwarnings 0)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 300)
  endif()
endfunction()
