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

# kg_add_test_suite(<name> [OWN_MAIN] [LABEL <label>] SOURCES <files> LIBRARIES <targets>
#                   [CZECH_ARGUMENTS <arguments>...]): one GoogleTest program, run on Qt's
# offscreen platform: its cases listed in CTest by name under the C locale (C.UTF-8), and
# the program once more, as <name>.cs_CZ, under Czech regional settings, where Qt and the C
# library write numbers with a decimal comma; CZECH_ARGUMENTS are given to that run (a
# filter of the cases that the Czech settings can change). OWN_MAIN: the sources have their
# own main(), which runs GoogleTest. Both runs carry the CTest label LABEL, "unit" unless
# given.
function(kg_add_test_suite name)
  cmake_parse_arguments(ARG "OWN_MAIN" "LABEL" "SOURCES;LIBRARIES;CZECH_ARGUMENTS" ${ARGN})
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
  # Under Wine the first start of a program can take many seconds.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${ARG_LABEL}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
  add_test(NAME ${name}.cs_CZ
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/in-locale.sh cs_CZ.UTF-8
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}> ${ARG_CZECH_ARGUMENTS})
  set_tests_properties(${name}.cs_CZ PROPERTIES LABELS ${ARG_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
