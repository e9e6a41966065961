# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by the windows_packages target (cmake -P): installs the build, stripped,
# into a fresh folder STAGE, writes the installer SETUP from NSI_IN with
# makensis, and the zip ZIP of that folder. FILES lists what the folder must
# hold, the installer's file list; VERSION, ICON and SITE_URL go into the
# installer.

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE} --strip
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)

# The folder holds exactly the files listed: a file installed but not listed
# would be in the zip and not in the installer, or left behind by the uninstaller.
file(GLOB staged RELATIVE ${STAGE} ${STAGE}/*)
list(SORT staged)
set(expected ${FILES})
list(SORT expected)
if(NOT staged STREQUAL expected)
  message(FATAL_ERROR "the Windows install folder holds \"${staged}\", not \"${expected}\"")
endif()

set(attrattori_stage ${STAGE})
set(attrattori_setup ${SETUP})
set(attrattori_icon ${ICON})
set(attrattori_version ${VERSION})
set(attrattori_site_url ${SITE_URL})
set(attrattori_install_files "")
set(attrattori_uninstall_files "")
set(bytes 0)
foreach(name IN LISTS FILES)
  string(APPEND attrattori_install_files "  File \"${STAGE}/${name}\"\n")
  string(APPEND attrattori_uninstall_files "  Delete \"$INSTDIR\\${name}\"\n")
  file(SIZE ${STAGE}/${name} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR attrattori_installed_kb "(${bytes} + 1023) / 1024")
configure_file(${NSI_IN} ${NSI} @ONLY)
execute_process(COMMAND ${MAKENSIS} -V2 -WX ${NSI} COMMAND_ERROR_IS_FATAL ANY)

# The zip opens into one folder named after the release.
file(REMOVE ${ZIP})
get_filename_component(parent ${STAGE} DIRECTORY)
get_filename_component(folder ${STAGE} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${folder}
  WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)
