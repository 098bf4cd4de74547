# What the Windows program needs beside it, installed into its folder: Qt's DLLs and the
# plugins it loads (the Windows platform, the native style), the compiler's runtime DLLs,
# Qt's Czech texts and a qt.conf that points Qt at that folder. scripts/windows.sh makes the
# installer (resources/windows/installer.nsi) and the portable zip from that folder.
set(KG_WINDOWS_QT_BIN ${KG_WINDOWS_QT}/bin)
set(KG_WINDOWS_QT_PLUGINS ${KG_WINDOWS_QT}/plugins)

foreach(module Core Gui Widgets)
  install(FILES ${KG_WINDOWS_QT_BIN}/Qt6${module}.dll DESTINATION .)
endforeach()
install(FILES ${KG_WINDOWS_QT_PLUGINS}/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${KG_WINDOWS_QT_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)

# libstdc++, libgcc and winpthreads, as the compiler links them.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    find_file(path_found ${runtime} PATHS /usr/${KG_MINGW_PREFIX}/lib NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH)
    set(path ${path_found})
    unset(path_found CACHE)
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's runtime ${runtime} was not found")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# Qt's own texts (the file dialogs, the names of roles a screen reader says) in Czech.
set(KG_QT_CZECH /usr/share/qt6/translations/qtbase_cs.qm)
if(EXISTS ${KG_QT_CZECH})
  install(FILES ${KG_QT_CZECH} DESTINATION translations)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/qt.conf DESTINATION .)
