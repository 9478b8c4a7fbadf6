# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64, POSIX threads
# (std::thread and Qt's threads need them; the win32 flavour has no
# std::thread). Used for Qt itself and for the trainer.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZIFFERION_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZIFFERION_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZIFFERION_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZIFFERION_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZIFFERION_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
