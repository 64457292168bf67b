# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# The version is written once, in project(); everything generated takes it
# from there. This checks the two places that are written by hand: the manual
# page's header line and the newest release heading of CHANGELOG.md.
#   cmake -DVERSION=1.1.0 -DSOURCE_DIR=<checkout> -P CheckVersion.cmake

file(STRINGS ${SOURCE_DIR}/man/leghorgasz.1 th REGEX "^\\.TH ")
if(NOT th MATCHES "\"leghorgasz ([^\"]+)\"")
    message(FATAL_ERROR "man/leghorgasz.1: no \"leghorgasz <version>\" in its .TH line: ${th}")
endif()
set(man_version ${CMAKE_MATCH_1})

file(STRINGS ${SOURCE_DIR}/CHANGELOG.md headings REGEX "^## ")
list(FILTER headings EXCLUDE REGEX "^## \\[Unreleased\\]")
list(GET headings 0 newest)
if(NOT newest MATCHES "^## \\[([^]]+)\\]")
    message(FATAL_ERROR "CHANGELOG.md: the newest heading is not '## [X.Y.Z] - YYYY-MM-DD': ${newest}")
endif()
set(changelog_version ${CMAKE_MATCH_1})

set(failed FALSE)
foreach(place IN ITEMS man changelog)
    if(NOT ${place}_version STREQUAL VERSION)
        message(SEND_ERROR "the ${place} says ${${place}_version}, project() says ${VERSION}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "versions differ")
endif()
message(STATUS "version ${VERSION} in project(), the manual page and CHANGELOG.md")
