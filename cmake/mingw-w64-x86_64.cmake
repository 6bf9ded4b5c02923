# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the -posix
# compilers, which give std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LAB7_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LAB7_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LAB7_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LAB7_MINGW}-windres)
set(CMAKE_AR ${LAB7_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${LAB7_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# LAB7_WINDOWS_PREFIX: the folder holding the Windows Qt and C libraries.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LAB7_MINGW})
if(DEFINED ENV{LAB7_WINDOWS_PREFIX})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{LAB7_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
