# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the Debian changelog of one release from its entry in CHANGELOG.md:
# each "- " item becomes a "  * " item, its continuation lines follow it
# indented, and the trailer carries the maintainer and the release date.
#   attrattori_debian_changelog(CHANGELOG_MD VERSION YEAR MONTH DAY MAINTAINER OUTPUT)
function(attrattori_debian_changelog changelog version year month day maintainer output)
  file(STRINGS ${changelog} lines)
  set(in_release FALSE)
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      string(FIND "${line}" "## [${version}]" at)
      if(at EQUAL 0)
        set(in_release TRUE)
      else()
        set(in_release FALSE)
      endif()
    elseif(in_release AND line MATCHES "^- (.*)$")
      string(APPEND items "  * ${CMAKE_MATCH_1}\n")
    elseif(in_release AND line MATCHES "^  +([^ ].*)$")
      string(APPEND items "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  if(items STREQUAL "")
    message(FATAL_ERROR "CHANGELOG.md: the entry of ${version} lists no change")
  endif()

  # The weekday of the date, by Zeller's congruence (0 is Saturday).
  math(EXPR m "${month}")
  math(EXPR y "${year}")
  math(EXPR d "${day}")
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${d} + (13 * (${m} + 1)) / 5 + ${y} % 100 + (${y} % 100) / 4 + (${y} / 100) / 4 + 5 * (${y} / 100)) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)

  # Written only when it changes, so that a new configure run compresses nothing again.
  file(WRITE ${output}.new
    "attrattori (${version}) unstable; urgency=medium\n\n"
    "${items}\n"
    " -- ${maintainer}  ${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000\n")
  configure_file(${output}.new ${output} COPYONLY)
endfunction()
