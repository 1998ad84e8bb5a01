# Cross-compiling the plain libraries (cmake/plain) for 64-bit Windows with Debian's MinGW-w64
# (the POSIX thread model, which std::thread needs). Programs are linked statically, so they
# run under Wine or on Windows with no DLLs beside them; FreeType is the one DLL, found in
# ZEDA_WINDOWS_PREFIX (the cache of scripts/windows-deps) where it is given. The Qt build uses
# the toolchain file in that cache instead, which links against Qt's DLLs and forces nothing.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZEDA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
