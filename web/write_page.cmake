# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page's own files into PAGE (the build's "page" target runs it
# with cmake -P): index.html and service_worker.js with the page's version,
# the program's version followed by the start of a hash of the program and of
# these files, so that every build that changes any of them is a new page
# to the browsers that keep an older one.
#   -DSOURCE=web/ -DPAGE=... -DPROGRAM=folder of attrattori.js/.wasm -DVERSION=x.y.z
set(own index.html service_worker.js manifest.webmanifest)
set(hashed "")
foreach(file IN ITEMS "${PROGRAM}/attrattori.js" "${PROGRAM}/attrattori.wasm")
  file(SHA256 "${file}" sum)
  string(APPEND hashed "${sum}")
endforeach()
foreach(file IN LISTS own)
  file(SHA256 "${SOURCE}/${file}" sum)
  string(APPEND hashed "${sum}")
endforeach()
string(SHA256 hash "${hashed}")
string(SUBSTRING "${hash}" 0 12 hash)
set(page_version "${VERSION}-${hash}")
foreach(file IN LISTS own)
  file(READ "${SOURCE}/${file}" text)
  string(REPLACE "@PAGE_VERSION@" "${page_version}" text "${text}")
  file(WRITE "${PAGE}/${file}.new" "${text}")
  file(COPY_FILE "${PAGE}/${file}.new" "${PAGE}/${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${PAGE}/${file}.new")
endforeach()
