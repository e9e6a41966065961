# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop's own font files, for the targets that lack them (the top
# CMakeLists.txt's "Targets" block): Debian's fonts-liberation and
# fonts-dejavu-core, the faces the layouts use (fonts.cpp), embedded under
# :/attrattori/fonts/ and registered at start-up. The browser gets them cut
# (with fontTools' subsetter) to the glyphs a student can type or the screens show: Basic Latin and
# Latin-1 (every letter of an Italian keyboard), the euro sign, dashes,
# typographic quotes, the bullet, the ellipsis and the minus sign. The cut
# keeps every table, hint and layout feature, so the glyphs it keeps are
# drawn and spaced as the whole file draws them. The cut files are named
# apart from the originals, as the Liberation licence asks of changed files.
if(NOT attrattori_embedded_fonts STREQUAL "none")
  set(attrattori_font_files
    liberation/LiberationSans-Regular.ttf liberation/LiberationSans-Bold.ttf
    liberation/LiberationMono-Bold.ttf liberation/LiberationMono-BoldItalic.ttf
    dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
  set(attrattori_font_folder /usr/share/fonts/truetype CACHE PATH
    "Folder holding Debian's liberation/ and dejavu/ font folders")
  set(attrattori_font_glyphs
    "U+0020-007E,U+00A0-00FF,U+20AC,U+2013-2014,U+2018-201A,U+201C-201E,U+2022,U+2026,U+2212")
  if(attrattori_embedded_fonts STREQUAL "cut")
    # Debian's python3-fonttools, whose subsetter has no command of its own.
    find_program(attrattori_python3 NAMES python3 HINTS /usr/bin REQUIRED)
    execute_process(COMMAND "${attrattori_python3}" -c "import fontTools.subset"
      RESULT_VARIABLE no_subsetter OUTPUT_QUIET ERROR_QUIET)
    if(no_subsetter)
      message(FATAL_ERROR "${attrattori_python3} has no fontTools: install Debian's python3-fonttools")
    endif()
  endif()
  set(embedded)
  foreach(file IN LISTS attrattori_font_files)
    set(source "${attrattori_font_folder}/${file}")
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "${source} is missing: install Debian's fonts-liberation and fonts-dejavu-core")
    endif()
    get_filename_component(name "${file}" NAME_WE)
    if(attrattori_embedded_fonts STREQUAL "cut")
      set(target_file "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}-cut.ttf")
      add_custom_command(OUTPUT "${target_file}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/fonts"
        COMMAND "${attrattori_python3}" -m fontTools.subset "${source}" "--unicodes=${attrattori_font_glyphs}"
          "--output-file=${target_file}" "--layout-features=*" "--name-IDs=*" "--name-languages=*"
          --name-legacy --legacy-kern --notdef-outline --drop-tables=
        DEPENDS "${source}"
        COMMENT "Cutting ${name} to the glyphs the screens use"
        VERBATIM)
    else()
      set(target_file "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}.ttf")
      configure_file("${source}" "${target_file}" COPYONLY)
    endif()
    list(APPEND embedded "${target_file}")
  endforeach()
  qt_add_resources(platform "embedded_fonts"
    PREFIX "/attrattori"
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${embedded})
endif()
