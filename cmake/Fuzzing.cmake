# kg_add_fuzzing(<name> <fuzzer> MAX_LEN <bytes> [SEEDS <folder or seed-writing program>...]):
# the libFuzzer harness in <folder>/fuzz, built with clang as a project of its own (the
# rest of the program is built with the preset's compiler) into <build>/<name>-fuzz when
# clang++ is there. Every test run replays the committed corpus (fuzz/corpus) and the seeds
# (test fuzz.<name>); the timed search for new inputs (fuzz.<name>.search, label "search")
# runs only when asked for: ctest --preset fuzz-search. Findings go to the build tree
# (<build>/<name>-fuzz/findings). A search by hand:
#   scripts/run-fuzz.sh search <build>/<name>-fuzz/<fuzzer> <folder>/fuzz/corpus \
#     <build>/<name>-fuzz/findings <max length> 600 <seeds>...
find_program(KG_CLANGXX clang++)
include(ExternalProject)
function(kg_add_fuzzing name fuzzer)
  cmake_parse_arguments(ARG "" "MAX_LEN" "SEEDS" ${ARGN})
  if(NOT KG_CLANGXX OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(binary ${CMAKE_BINARY_DIR}/${name}-fuzz)
  ExternalProject_Add(kg_${name}_fuzzing
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${binary}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KG_CLANGXX} -DCMAKE_BUILD_TYPE=Debug
               -DCMAKE_UNITY_BUILD=${CMAKE_UNITY_BUILD}
               -DCMAKE_UNITY_BUILD_BATCH_SIZE=${CMAKE_UNITY_BUILD_BATCH_SIZE}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  set(run bash ${PROJECT_SOURCE_DIR}/scripts/run-fuzz.sh)
  set(inputs ${binary}/${fuzzer} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus ${binary}/findings
      ${ARG_MAX_LEN})
  add_test(NAME fuzz.${name} COMMAND ${run} replay ${inputs} ${ARG_SEEDS})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
  add_test(NAME fuzz.${name}.search COMMAND ${run} search ${inputs} 30 ${ARG_SEEDS})
  set_tests_properties(fuzz.${name}.search PROPERTIES TIMEOUT 120 LABELS "fuzz;search")
endfunction()
