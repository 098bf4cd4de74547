# The layers, lowest first: platform <- the window's declaration <- lessons, graph, marquee
# <- controls <- app; platform <- interpreter <- exercises <- tryit <- app; platform <- guide
# <- tryit, app. A library may use the layers below it only; scripts/check-layers.py checks
# the includes, and kg_links_alone the calls.

# Our own code builds without a single warning; Qt's headers come in as system headers.
function(kg_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)
endfunction()

# A program made of every object of <library> and of the layers below it, and nothing
# above: a call from <library> into a higher layer leaves a symbol undefined, and the
# build fails at this link.
function(kg_links_alone library)
  add_executable(${library}_links_alone ${PROJECT_SOURCE_DIR}/cmake/links-alone.cpp)
  target_link_libraries(${library}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()

# The tests of GoogleTest program <name> suite by suite, each suite's cases in one process
# in an order shuffled by a fixed seed (<name>.<suite> in CTest), listed from the program
# when CTest starts (cmake/GroupedTests.cmake).
function(kg_add_suites_of name label environment)
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT "${include}" CONTENT
"set(KG_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(KG_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
set(KG_NAME ${name})
set(KG_LIST [==[${suites}]==])
set(KG_LABEL ${label})
set(KG_ENVIRONMENT [==[${environment}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/GroupedTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# kg_add_test_suite(<name> [OWN_MAIN] [CASE_BY_CASE] [LABEL <label>] SOURCES <files>
#                   LIBRARIES <targets> [CZECH_ARGUMENTS <arguments>...]): one GoogleTest
# program, run on Qt's offscreen platform: under the C locale (C.UTF-8) suite by suite
# (kg_add_suites_of), and once more whole, in its own order, as <name>.cs_CZ, under Czech
# regional settings, where Qt and the C library write numbers with a decimal comma;
# CZECH_ARGUMENTS are given to that run (a filter of the cases that the Czech settings can
# change). A case that leans on what an earlier one left fails in one of the two orders.
# CASE_BY_CASE: under C.UTF-8 each case in a process of its own instead (Suite.Case in
# CTest), for cases so long that a process's start is nothing beside them and the presets'
# two test slots share them out better. OWN_MAIN: the sources have their own main(), which
# runs GoogleTest. Both runs carry the CTest label LABEL, "unit" unless given.
function(kg_add_test_suite name)
  cmake_parse_arguments(ARG "OWN_MAIN;CASE_BY_CASE" "LABEL" "SOURCES;LIBRARIES;CZECH_ARGUMENTS"
                        ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kg_platform_testing GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} kg_test_main)
  endif()
  kg_strict_warnings(${name})
  set(c_locale "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
  if(ARG_CASE_BY_CASE)
    # Under Wine the first start of a program can take many seconds.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "${c_locale}")
  else()
    kg_add_suites_of(${name} ${ARG_LABEL} "${c_locale}")
  endif()
  add_test(NAME ${name}.cs_CZ
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/in-locale.sh cs_CZ.UTF-8
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> ${ARG_CZECH_ARGUMENTS})
  set_tests_properties(${name}.cs_CZ PROPERTIES LABELS ${ARG_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
