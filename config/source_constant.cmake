# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# attrattori_source_constant(VAR FILE NAME): VAR gets the number the header
# FILE (in the source folder) gives the constant NAME ("NAME = 0.5;"), for
# what cannot include the header: a test of a lower layer, a page written at
# configure time. CMake configures again when FILE changes; a FILE without
# the constant stops the configure.
function(attrattori_source_constant var file name)
  set(path ${PROJECT_SOURCE_DIR}/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} line REGEX "${name} = [0-9.]+;")
  string(REGEX REPLACE ".*${name} = ([0-9.]+).*" "\\1" value "${line}")
  if(NOT value MATCHES "^[0-9]+([.][0-9]+)?$")
    message(FATAL_ERROR "attrattori: no ${name} in ${file}")
  endif()
  set(${var} ${value} PARENT_SCOPE)
endfunction()
