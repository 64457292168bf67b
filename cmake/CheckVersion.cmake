# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# The version is written once, in project(); everything generated takes it
# from there. This checks the places that are written by hand: the manual
# page's header line, the newest release heading of CHANGELOG.md and the
# newest entry of debian/changelog, whose version is the packages'.
#   cmake -DVERSION=1.1.0 -DSOURCE_DIR=<checkout> -P CheckVersion.cmake

file(STRINGS ${SOURCE_DIR}/man/leghorgasz.1 th REGEX "^\\.TH ")
if(NOT th MATCHES "\"leghorgasz ([^\"]+)\"")
    message(FATAL_ERROR "man/leghorgasz.1: no \"leghorgasz <version>\" in its .TH line: ${th}")
endif()
set(man_version ${CMAKE_MATCH_1})

file(STRINGS ${SOURCE_DIR}/CHANGELOG.md headings REGEX "^## ")
list(FILTER headings EXCLUDE REGEX "^## \\[Unreleased\\]")
if(NOT headings)
    message(FATAL_ERROR "CHANGELOG.md: no release heading '## [X.Y.Z] - YYYY-MM-DD'")
endif()
list(GET headings 0 newest)
if(NOT newest MATCHES "^## \\[([^]]+)\\]")
    message(FATAL_ERROR "CHANGELOG.md: the newest heading is not '## [X.Y.Z] - YYYY-MM-DD': ${newest}")
endif()
set(changelog_version ${CMAKE_MATCH_1})

# The first line of debian/changelog: "leghorgasz (1.1.0) unstable; ...".
# The package is native, so its version is the project's, with no Debian
# revision.
file(STRINGS ${SOURCE_DIR}/debian/changelog debian_entry LIMIT_COUNT 1)
if(NOT debian_entry MATCHES "^leghorgasz \\(([^)]+)\\) ")
    message(FATAL_ERROR "debian/changelog: the first line is not 'leghorgasz (<version>) ...': ${debian_entry}")
endif()
set(debian_version ${CMAKE_MATCH_1})

set(man_file man/leghorgasz.1)
set(changelog_file CHANGELOG.md)
set(debian_file debian/changelog)
set(failed FALSE)
foreach(place IN ITEMS man changelog debian)
    if(NOT ${place}_version STREQUAL VERSION)
        message(SEND_ERROR "${${place}_file} says ${${place}_version}, project() says ${VERSION}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "versions differ")
endif()
message(STATUS "version ${VERSION} in project(), the manual page, CHANGELOG.md and debian/changelog")
