# gavro_add_test(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value>...]
#                [SCREENS <WxH>...] [BY_FUNCTION] [BY_ROW <function>...])
# One QtTest executable, registered with ctest and run on the offscreen platform.
# With SCREENS it is registered once per screen size instead, as <name>_<WxH>
# with GAVRO_TEST_SCREEN=<WxH>: a test that brings up its own X screen of that size.
# With BY_FUNCTION it is registered as one entry per test function, <name>.<function>,
# so that a long program's functions run side by side and none comes near the time-out.
# BY_ROW registers each data row of the functions it names as an entry of its own,
# <name>.<function>:<tag>, and the program's other functions by function.
# It is compiled with the precompiled header GAVRO_TEST_PCH names, if any.
#
# gavro_add_test(<entry> EXECUTABLE <name> [ENVIRONMENT <VAR=value>...] [BY_FUNCTION]
#                [BY_ROW <function>...])
# One more ctest entry for the executable <name> that gavro_add_test built, run
# with ENVIRONMENT added (later assignments win over the offscreen platform).
#
# gavro_moc_test_headers(<directory>)
# Called once after the tests' folders: the libraries and programs under <directory>
# that gavro_add_test did not build moc the test headers their sources include.
set(GAVRO_TEST_TIMEOUT 300)
# No cap on QtTest's messages: the link's debug lines before a failure show how far it got.
set(GAVRO_TEST_ARGUMENTS -maxwarnings 0)
set(_gavro_test_entries_script ${CMAKE_CURRENT_LIST_DIR}/GavroTestEntries.cmake)

function(gavro_add_test name)
  cmake_parse_arguments(ARG "BY_FUNCTION" "EXECUTABLE" "SOURCES;LIBS;ENVIRONMENT;SCREENS;BY_ROW" ${ARGN})
  set(split)
  if(ARG_BY_FUNCTION OR ARG_BY_ROW)
    set(split BY_FUNCTION BY_ROW ${ARG_BY_ROW})
  endif()
  if(ARG_EXECUTABLE)
    _gavro_register_test(${name} ${ARG_EXECUTABLE} ${split} ENVIRONMENT ${ARG_ENVIRONMENT})
    return()
  endif()
  _gavro_build_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  if(ARG_SCREENS)
    foreach(screen ${ARG_SCREENS})
      _gavro_register_test(${name}_${screen} ${name} ${split}
        ENVIRONMENT GAVRO_TEST_SCREEN=${screen} ${ARG_ENVIRONMENT})
    endforeach()
  else()
    _gavro_register_test(${name} ${name} ${split} ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
endfunction()

# The ctest entries of one executable on the offscreen platform with the environment
# given: one entry, or with BY_FUNCTION one a function (and a row for the functions
# in BY_ROW). The functions and rows are the program's own lists (-functions,
# -datatags), taken each time it is linked, so none is left out or run twice; until the
# program is built, one entry <entry>_NOT_BUILT stands for them and fails.
function(_gavro_register_test entry executable)
  cmake_parse_arguments(ARG "BY_FUNCTION" "" "BY_ROW;ENVIRONMENT" ${ARGN})
  set(environment QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
  if(NOT ARG_BY_FUNCTION)
    add_test(NAME ${entry} COMMAND ${executable} ${GAVRO_TEST_ARGUMENTS})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${GAVRO_TEST_TIMEOUT})
    return()
  endif()
  get_target_property(program_dir ${executable} SOURCE_DIR)
  if(NOT program_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "${entry}: the entries by function are listed when ${executable} is linked, "
      "so they are registered in the folder that builds it (${program_dir}).")
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${entry}_entries)
  string(CONCAT parameters
    "set(EXECUTABLE [==[$<TARGET_FILE:${executable}>]==])\n"
    "set(ARGUMENTS ${GAVRO_TEST_ARGUMENTS})\n"
    "set(ENTRY [==[${entry}]==])\n"
    "set(ROWS [==[${ARG_BY_ROW}]==])\n"
    "set(ENVIRONMENT [==[${environment}]==])\n"
    "set(TIMEOUT ${GAVRO_TEST_TIMEOUT})\n"
    "set(OUTPUT [==[${base}.cmake]==])\n")
  file(GENERATE OUTPUT ${base}_parameters.cmake CONTENT "${parameters}")
  # Whatever builds the program lists its functions, and a change of the listing's
  # parameters or script links it again.
  add_custom_command(TARGET ${executable} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPARAMETERS=${base}_parameters.cmake -P ${_gavro_test_entries_script}
    BYPRODUCTS ${base}.cmake
    COMMENT "Listing the test functions of ${entry}")
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS
    ${base}_parameters.cmake ${_gavro_test_entries_script})
  file(WRITE ${base}_include.cmake
    "if(EXISTS [==[${base}.cmake]==])\n"
    "  include([==[${base}.cmake]==])\n"
    "else()\n"
    "  add_test([==[${entry}_NOT_BUILT]==] [==[${CMAKE_COMMAND}]==] -E false)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# The executable of gavro_add_test.
function(_gavro_build_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  # A test declares its classes in its sources, each of which includes its own .moc:
  # one moc run per such source replaces AUTOMOC's scan of the target and its empty
  # collection unit, which together cost more than the moc itself. A class declared
  # in a test header that a source includes gets moc's own source file, compiled
  # with the test, unless a library the test links compiles it already.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  foreach(source ${ARG_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    if(path MATCHES "\\.(h|hpp)$")
      continue()
    endif()
    _gavro_scan_file(${path})
    get_property(declares GLOBAL PROPERTY _gavro_declares:${path})
    if(NOT declares)
      continue()
    endif()
    get_filename_component(base ${source} NAME_WE)
    file(STRINGS ${path} includes_moc REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${base}\\.moc[\">]" LIMIT_COUNT 1)
    if(NOT includes_moc)
      message(FATAL_ERROR "${path} declares a class with Q_OBJECT or Q_GADGET but does not include "
        "its moc output, so the class would not link: add the line\n  #include \"${base}.moc\"\n"
        "at the end of the file, or declare the class in a header under tests/ that the source includes.")
    endif()
    qt5_generate_moc(${path} ${moc_dir}/${base}.moc TARGET ${name})
    target_sources(${name} PRIVATE ${moc_dir}/${base}.moc)
  endforeach()
  _gavro_headers_to_moc(${name} headers)
  foreach(header ${headers})
    # Beside the test's other moc output, so that tests sharing the header do not
    # generate one file twice.
    get_filename_component(base ${header} NAME_WE)
    qt5_generate_moc(${header} ${moc_dir}/moc_${base}.cpp TARGET ${name})
    target_sources(${name} PRIVATE ${moc_dir}/moc_${base}.cpp)
  endforeach()
  set_property(TARGET ${name} PROPERTY _GAVRO_TEST_MOC ON)
  target_include_directories(${name} PRIVATE ${moc_dir})
  if(GAVRO_TEST_PCH)
    gavro_use_pch(${name} ${GAVRO_TEST_PCH})
  endif()
endfunction()

# A test header with Q_OBJECT needs its moc output compiled once in every program
# that uses it, whether a test lists the header or only includes it; the targets
# that gavro_add_test does not build are served here. With AUTOMOC a target mocs
# the headers among its sources, so those are added; without it, configuring stops.
function(gavro_moc_test_headers directory)
  _gavro_directory_targets(${directory} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(served ${target} _GAVRO_TEST_MOC)
    if(served OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    _gavro_headers_to_moc(${target} headers)
    if(NOT headers)
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      string(REPLACE ";" "\n  " names "${headers}")
      message(FATAL_ERROR "${target} includes test headers that declare a class with Q_OBJECT or Q_GADGET:\n"
        "  ${names}\nbut is built without AUTOMOC, so their classes would not link: switch AUTOMOC "
        "on for it, or build a test program with gavro_add_test.")
    endif()
    set_property(TARGET ${target} APPEND PROPERTY SOURCES ${headers})
  endforeach()
endfunction()

# The targets defined in directory and the folders below it.
function(_gavro_directory_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    _gavro_directory_targets(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The test headers with Q_OBJECT or Q_GADGET that target's sources include, directly
# or through other test headers, and that no library target links compiles.
function(_gavro_headers_to_moc target out)
  _gavro_included_moc_headers(${target} headers)
  _gavro_linked_targets(${target} linked)
  foreach(library ${linked})
    if(headers)
      _gavro_included_moc_headers(${library} owned)
      if(owned)
        list(REMOVE_ITEM headers ${owned})
      endif()
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The test headers with Q_OBJECT or Q_GADGET among target's sources under tests/ and
# the test headers they include, however deep.
function(_gavro_included_moc_headers target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(pending)
  foreach(source ${sources})
    if(NOT source MATCHES "^\\$<")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      string(FIND ${path} ${PROJECT_SOURCE_DIR}/tests/ start)
      if(start EQUAL 0 AND EXISTS ${path})
        list(APPEND pending ${path})
      endif()
    endif()
  endforeach()
  set(seen)
  set(headers)
  while(pending)
    list(POP_FRONT pending path)
    if(path IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${path})
    _gavro_scan_file(${path})
    get_property(declares GLOBAL PROPERTY _gavro_declares:${path})
    if(declares AND path MATCHES "\\.(h|hpp)$")
      list(APPEND headers ${path})
    endif()
    get_property(includes GLOBAL PROPERTY _gavro_includes:${path})
    list(APPEND pending ${includes})
  endwhile()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The library targets that target links, directly or through their interfaces.
function(_gavro_linked_targets target out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(linked)
  while(pending)
    list(POP_FRONT pending item)
    if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
      set(item ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(imported OR item IN_LIST linked)
      continue()
    endif()
    list(APPEND linked ${item})
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
  endwhile()
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

# Whether the file declares a class with Q_OBJECT or Q_GADGET, and the test headers
# it includes ("name.h", found by its file name among the headers under tests/); read
# once a configure run, and again whenever the file changes.
function(_gavro_scan_file path)
  get_property(scanned GLOBAL PROPERTY _gavro_declares:${path} SET)
  if(scanned)
    return()
  endif()
  _gavro_test_header_index()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} declares REGEX "^[ \t]*Q_(OBJECT|GADGET)([^A-Za-z0-9_].*)?$" LIMIT_COUNT 1)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  set(includes)
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" name "${line}")
    get_filename_component(name ${name} NAME)
    get_property(header GLOBAL PROPERTY _gavro_test_header:${name})
    if(header)
      list(APPEND includes ${header})
    endif()
  endforeach()
  if(declares)
    set(declares ON)
  else()
    set(declares OFF)
  endif()
  set_property(GLOBAL PROPERTY _gavro_declares:${path} ${declares})
  set_property(GLOBAL PROPERTY _gavro_includes:${path} ${includes})
endfunction()

# The headers under tests/ by file name; a header added there makes CMake run again.
function(_gavro_test_header_index)
  get_property(indexed GLOBAL PROPERTY _gavro_test_headers_indexed)
  if(indexed)
    return()
  endif()
  set_property(GLOBAL PROPERTY _gavro_test_headers_indexed ON)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.hpp)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    get_property(other GLOBAL PROPERTY _gavro_test_header:${name})
    if(other)
      message(FATAL_ERROR "Two test headers are named ${name}:\n  ${other}\n  ${header}\n"
        "The tests' include scan finds a header by its file name: rename one.")
    endif()
    set_property(GLOBAL PROPERTY _gavro_test_header:${name} ${header})
  endforeach()
endfunction()
