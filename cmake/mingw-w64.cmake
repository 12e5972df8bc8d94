# Cross-compiling the Windows program with Debian's mingw-w64 (posix or win32
# thread model alike: the program starts no thread). Included by the toolchain
# file of each architecture, which sets CMAKE_SYSTEM_PROCESSOR first.
set(CMAKE_SYSTEM_NAME Windows)
set(quillstem_mingw_triple ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${quillstem_mingw_triple}-gcc)
set(CMAKE_CXX_COMPILER ${quillstem_mingw_triple}-g++)
set(CMAKE_RC_COMPILER ${quillstem_mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${quillstem_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
