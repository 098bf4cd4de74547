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
# The tests' toolkit has no window system (QT_QPA_PLATFORM=offscreen): on Windows it reads
# its fonts from one folder, here the Linux build's own fonts (DejaVu, Liberation), so that
# the tests measure texts in the same faces on both systems.
set(KG_TEST_FONTS ${CMAKE_BINARY_DIR}/test-fonts)
file(MAKE_DIRECTORY ${KG_TEST_FONTS})
file(GLOB KG_FONT_FILES /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf
                        /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf)
foreach(font ${KG_FONT_FILES})
  get_filename_component(name ${font} NAME)
  file(COPY_FILE ${font} ${KG_TEST_FONTS}/${name} ONLY_IF_DIFFERENT)
endforeach()
string(REPLACE "/" "\\" KG_TEST_FONTS_WINDOWS "Z:${KG_TEST_FONTS}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
