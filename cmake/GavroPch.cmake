# Precompiled headers that several targets share: most of a translation unit's
# time here goes into parsing the Qt headers again.
#
# gavro_add_pch(<name> LIBS <targets...> [INCLUDES <dirs...>] [DEPENDS <targets...>]
#               HEADERS <headers...>)
# The target <name> makes the precompiled header. gcc takes a precompiled
# header only where every macro defined when it was made is defined alike, so
# <name> links LIBS alone: no more Qt modules (each defines QT_<MODULE>_LIB)
# than every one of its users links. INCLUDES adds folders without their
# libraries' macros; DEPENDS names targets that generate a header in HEADERS.
function(gavro_add_pch name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEPENDS;HEADERS" ${ARGN})
  # The owner needs a source of its own; it compiles to nothing.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(GENERATE OUTPUT ${source} CONTENT "// Owns the precompiled header ${name}.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(ARG_INCLUDES)
    target_include_directories(${name} SYSTEM PRIVATE ${ARG_INCLUDES})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# gavro_use_pch(<target> <name>)
# Compiles <target> with the precompiled header <name>, unless one of its
# sources defines a macro before its first #include (QTEST_QPA_MOUSE_HANDLING
# before <QtTest>): the precompiled headers would come before that macro.
# The sources are read when CMake runs.
# AUTOMOC's collection file is left out: for a test it holds nothing, and
# loading the header would cost more than compiling it. AUTOUIC must not scan
# the precompiled header: the form header in it is generated outside AUTOUIC.
function(gavro_use_pch target name)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$")
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      if(EXISTS ${path})
        file(STRINGS ${path} first REGEX "^#[ \t]*(define|include)" LIMIT_COUNT 1)
        if(first MATCHES "^#[ \t]*define")
          return()
        endif()
      endif()
    endif()
  endforeach()
  target_precompile_headers(${target} REUSE_FROM ${name})
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  get_target_property(owner_dir ${name} BINARY_DIR)
  set_source_files_properties(${owner_dir}/CMakeFiles/${name}.dir/cmake_pch.hxx
    PROPERTIES SKIP_AUTOGEN ON)
endfunction()
