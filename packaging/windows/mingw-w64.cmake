# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix
# thread model, which has std::thread and std::mutex). It builds both the
# Windows Qt (scripts/lib/windows_qt.sh) and the program (scripts/windows).
# For the program, ATTRATTORI_WINDOWS_QT names that Qt's install prefix, and
# QT_ADDITIONAL_PACKAGES_PREFIX_PATH those of Qt modules built beside it
# (Qt Multimedia), which Qt looks for there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(attrattori_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${attrattori_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${attrattori_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${attrattori_mingw}-windres)

# The C and C++ run-times and winpthread linked in, so that the program is
# one file that needs no DLL of the compiler's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_FIND_ROOT_PATH /usr/${attrattori_mingw})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ATTRATTORI_WINDOWS_QT QT_ADDITIONAL_PACKAGES_PREFIX_PATH)
if(ATTRATTORI_WINDOWS_QT)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${ATTRATTORI_WINDOWS_QT}")
  list(PREPEND CMAKE_PREFIX_PATH "${ATTRATTORI_WINDOWS_QT}")
endif()
if(QT_ADDITIONAL_PACKAGES_PREFIX_PATH)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${QT_ADDITIONAL_PACKAGES_PREFIX_PATH})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
