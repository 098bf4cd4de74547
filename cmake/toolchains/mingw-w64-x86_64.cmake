# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model, which
# std::thread and std::mutex need). Used both for Qt's own cross build and for the program's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KG_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KG_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KG_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KG_MINGW_PREFIX}-windres)

# Qt for Windows, cross-built by scripts/build-windows-qt.sh, is found under this root too.
if(NOT KG_WINDOWS_QT)
  set(KG_WINDOWS_QT "$ENV{KG_WINDOWS_QT}")
endif()
if(NOT KG_WINDOWS_QT)
  set(KG_WINDOWS_QT /opt/kresleni-grafu/qt6-mingw)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${KG_MINGW_PREFIX} ${KG_WINDOWS_QT})
list(APPEND CMAKE_PREFIX_PATH ${KG_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and tools built for Windows run under Wine when CMake or CTest starts them.
find_program(KG_WINE wine)
if(KG_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KG_WINE})
endif()
