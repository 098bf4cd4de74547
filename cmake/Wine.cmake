# A Windows build runs its programs (the tests, their discovery, the tools) under Wine,
# through wine-run.sh in the build tree: the build's own Wine prefix, made at the first run,
# and Qt's and the compiler's DLLs on Wine's path.
find_program(KG_WINE wine REQUIRED)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE KG_MINGW_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KG_MINGW_RUNTIME_DIR ${KG_MINGW_RUNTIME} DIRECTORY)
set(KG_WINE_DLL_DIRS ${KG_WINDOWS_QT}/bin ${KG_MINGW_RUNTIME_DIR} /usr/x86_64-w64-mingw32/lib)
set(KG_WINEPATH "")
foreach(dir ${KG_WINE_DLL_DIRS})
  string(REPLACE "/" "\\\\" windows_dir "Z:${dir}")
  string(APPEND KG_WINEPATH "${windows_dir};")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
