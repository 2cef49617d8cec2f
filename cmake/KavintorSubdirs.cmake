# SPDX-License-Identifier: Apache-2.0
# Adds each listed folder that already has a CMakeLists.txt, so subsystems can
# appear one at a time without editing the parent list.
function(kavintor_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
