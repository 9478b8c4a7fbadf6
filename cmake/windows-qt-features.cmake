# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt the Windows trainer links (scripts/windows-qt.sh reads this file as
# CMake's initial cache when it configures Debian's qt6-base source for
# MinGW-w64): shared libraries, the windows and offscreen platforms, Core,
# Gui, Widgets, PrintSupport and Test. A change here builds Qt anew.
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")
set(QT_QPA_DEFAULT_PLATFORM windows CACHE STRING "")
# Debian's tarball has no Wintab header: no tablet events, pens still arrive
# as mouse input.
set(FEATURE_tabletevent OFF CACHE BOOL "")
# What the trainer does not use. Qt 6.4 on Windows draws text with GDI unless
# told otherwise, so DirectWrite is not needed either (its font engine is
# only built with Direct2D, which the print engine does not know); and
# without OpenGL the windows platform must not choose one at run time
# (dynamicgl), which it would otherwise try.
# Of the image formats the program reads only PNG (built into Qt Gui) and the
# icon's ICO; no JPEG or GIF plugin is built.
foreach(feature sql sql_sqlite network dbus xml concurrent opengl dynamicgl vulkan direct2d
                directwrite zstd icu glib testlib_selfcover jpeg gif)
  set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()
# The bundled zlib, PCRE2, HarfBuzz, FreeType and libpng, so the
# program needs no libraries beyond Qt's and MinGW's own.
foreach(library zlib pcre2 harfbuzz freetype png)
  set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()
