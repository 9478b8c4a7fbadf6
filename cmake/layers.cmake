# SPDX-License-Identifier: GPL-3.0-or-later
# Each layer of the program is a library of its own that links only the
# layers beneath it, from the bottom:
#
#   runtime < toolkit < record, geometry < drills < shell
#
# A layer sees the headers of its own folder and of the layers it links, and
# nothing else: its include directory holds only a link to its own folder. An
# include that runs upward is not found and the build fails. A window's
# generated ui_<window>.h is seen by its own layer, and by those above that
# build the window (the shell and the tests), through zifferion_<layer>_windows.
function(zifferion_layer layer)
  add_library(zifferion_${layer} STATIC)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${ZIFFERION_SOURCE_ROOT}/${layer} ${root}/${layer} SYMBOLIC)
  target_include_directories(zifferion_${layer} PUBLIC ${root})
  target_link_libraries(zifferion_${layer} PUBLIC ${ARGN})
  add_library(zifferion_${layer}_windows INTERFACE)
  target_include_directories(zifferion_${layer}_windows INTERFACE
                             ${CMAKE_CURRENT_BINARY_DIR}/zifferion_${layer}_autogen/include)
  target_link_libraries(zifferion_${layer}_windows INTERFACE zifferion_${layer})
endfunction()
