# Run by CTest before the tests (a TEST_INCLUDE_FILES script of kg_add_test_suite): lists
# the cases of one GoogleTest program and adds one test per suite of it, which runs that
# suite's cases in one process, in an order shuffled by a fixed seed. The list is made
# again only when the program is newer than it.
#   KG_PROGRAM, KG_EMULATOR, KG_NAME, KG_LIST (the file of tests), KG_LABEL, KG_ENVIRONMENT
if(NOT EXISTS "${KG_PROGRAM}")
  add_test(${KG_NAME}_NOT_BUILT ${KG_NAME}_NOT_BUILT)
  return()
endif()
if(NOT EXISTS "${KG_LIST}" OR NOT "${KG_LIST}" IS_NEWER_THAN "${KG_PROGRAM}")
  execute_process(COMMAND ${KG_EMULATOR} "${KG_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${KG_PROGRAM} --gtest_list_tests: ${result}\n${listed}\n${errors}")
  endif()
  string(REPLACE "\r" "" listed "${listed}")
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(content "")
  foreach(line IN LISTS lines)
    # A suite's line starts at the margin ("Suite." or "Prefix/Suite.  # TypeParam…"),
    # its cases' lines are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND content
        "add_test([==[${KG_NAME}.${suite}]==] ${KG_EMULATOR} [==[${KG_PROGRAM}]==] "
        "[==[--gtest_filter=${suite}.*]==] --gtest_shuffle --gtest_random_seed=1)\n"
        "set_tests_properties([==[${KG_NAME}.${suite}]==] PROPERTIES LABELS ${KG_LABEL} "
        "ENVIRONMENT [==[${KG_ENVIRONMENT}]==])\n")
    endif()
  endforeach()
  file(WRITE "${KG_LIST}" "${content}")
endif()
include("${KG_LIST}")
