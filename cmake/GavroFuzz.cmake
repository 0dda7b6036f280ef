# gavro_add_fuzz_target(<name> SOURCES <files...> LIBS <targets...>)
# The program fuzz_<name> around LLVMFuzzerTestOneInput. With GAVRO_FUZZ it is
# linked with libFuzzer (scripts/fuzz runs it); otherwise it replays every file
# of tests/fuzz/corpus/<name> and is registered with ctest.
function(gavro_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE gavro_fuzzcheck ${ARG_LIBS})
  if(GAVRO_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(fuzz_${name} PRIVATE gavro_fuzzreplay)
    add_test(NAME fuzz_replay_${name} COMMAND fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set_tests_properties(fuzz_replay_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endif()
endfunction()
