# kg_add_fuzzing(<name> <fuzzer> MAX_LEN <bytes> HARNESS <source> LIBRARIES <targets>
#                [SEEDS <folder or seed-writing program>...]): the fuzzing harness <source>
# (LLVMFuzzerTestOneInput) of <folder>/fuzz, two ways.
# - Every test run replays the committed corpus (fuzz/corpus) and the seeds through the
#   harness built here with the preset's compiler and sanitizers, on <targets>, each input
#   whole (test fuzz.<name>, program kg_<name>_replay, tests/tools/FuzzReplay.cpp).
# - The search for new inputs needs libFuzzer: the harness built with clang as a project of
#   its own (<folder>/fuzz/CMakeLists.txt) into <build>/<name>-fuzz, when clang++ is there.
#   It is built only on demand (target kg_fuzzers, which the timed search's tests build
#   first): ctest --preset fuzz-search. Findings go to the build tree
#   (<build>/<name>-fuzz/findings). A search by hand:
#     scripts/run-fuzz.sh search <build>/<name>-fuzz/<fuzzer> <folder>/fuzz/corpus \
#       <build>/<name>-fuzz/findings <max length> 600 <seeds>...
find_program(KG_CLANGXX clang++)
include(ExternalProject)
if(KG_CLANGXX AND NOT CMAKE_CROSSCOMPILING)
  add_custom_target(kg_fuzzers)
  add_test(NAME fuzz.build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target kg_fuzzers)
  set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP kg_fuzzers LABELS "fuzz;search"
    TIMEOUT 1800)
endif()

function(kg_add_fuzzing name fuzzer)
  cmake_parse_arguments(ARG "" "MAX_LEN;HARNESS" "LIBRARIES;SEEDS" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(replay kg_${name}_replay)
  add_executable(${replay} ${ARG_HARNESS} ${PROJECT_SOURCE_DIR}/tests/tools/FuzzReplay.cpp)
  target_link_libraries(${replay} PRIVATE ${ARG_LIBRARIES})
  # Apart: in one batch with the harness, the weak LLVMFuzzerInitialize would be its own.
  set_target_properties(${replay} PROPERTIES UNITY_BUILD OFF)
  kg_strict_warnings(${replay})
  set(run bash ${PROJECT_SOURCE_DIR}/scripts/run-fuzz.sh)
  set(binary ${CMAKE_BINARY_DIR}/${name}-fuzz)
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus ${binary}/findings ${ARG_MAX_LEN})
  add_test(NAME fuzz.${name} COMMAND ${run} replay $<TARGET_FILE:${replay}> ${corpus} ${ARG_SEEDS})
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
  if(NOT TARGET kg_fuzzers)
    return()
  endif()
  ExternalProject_Add(kg_${name}_fuzzing
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
    BINARY_DIR ${binary}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KG_CLANGXX} -DCMAKE_BUILD_TYPE=Debug
               -DCMAKE_UNITY_BUILD=${CMAKE_UNITY_BUILD}
               -DCMAKE_UNITY_BUILD_BATCH_SIZE=${CMAKE_UNITY_BUILD_BATCH_SIZE}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    EXCLUDE_FROM_ALL ON)
  add_dependencies(kg_fuzzers kg_${name}_fuzzing)
  add_test(NAME fuzz.${name}.search COMMAND ${run} search ${binary}/${fuzzer} ${corpus} 30 ${ARG_SEEDS})
  set_tests_properties(fuzz.${name}.search PROPERTIES TIMEOUT 120 LABELS "fuzz;search"
    FIXTURES_REQUIRED kg_fuzzers)
endfunction()
