# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Writes a Debian changelog from CHANGELOG.md, so that the packages' history is
# the project's own and never written twice. Run in script mode:
#   cmake -DCHANGELOG=CHANGELOG.md -DSOURCE=leghorgasz -DMAINTAINER="Name <mail>"
#         -DVERSION=1.1.0 -DOUTPUT=changelog -P DebianChangelog.cmake
# Each "## [X.Y.Z] - YYYY-MM-DD" heading becomes an entry, each "- " item under
# a "### Kind" heading one "* Kind: ..." line wrapped at 80 columns; an
# "## [Unreleased]" section is left out, and releases must go newest first. VERSION
# must be the newest heading's version: a package never carries a history that
# ends before its own version.
# CHANGELOG.md gives dates, not times, and Debian wants every entry newer than
# the one below it: an entry's time of day is its number of releases after the
# first, in seconds, so that releases of the same day still follow each other.

foreach(var IN ITEMS CHANGELOG SOURCE MAINTAINER VERSION OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "DebianChangelog.cmake needs -D${var}=...")
    endif()
endforeach()

# The day of the week of a Gregorian date (Sakamoto's method), as Debian's
# changelog format spells it.
function(day_of_week year month day out)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR dow "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(names Sun Mon Tue Wed Thu Fri Sat)
    list(GET names ${dow} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# Appends "  * text" to the variable named by out, wrapped at 80 columns with
# continuation lines indented by four spaces.
function(append_item out text)
    string(REGEX REPLACE "[ \t]+" ";" words "${text}")
    set(result "${${out}}")
    set(line "  *")
    foreach(word IN LISTS words)
        string(REPLACE "@SEMICOLON@" ";" shown "${line} ${word}")
        string(LENGTH "${shown}" length)
        if(length GREATER 80 AND NOT line STREQUAL "  *" AND NOT line STREQUAL "   ")
            string(APPEND result "${line}\n")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    string(APPEND result "${line}\n")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
# A semicolon would split a CMake list: it travels as a placeholder until the
# file is written.
file(READ "${CHANGELOG}" text)
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(entries "")
set(current "")     # the entry being built
set(stamp "")       # its trailer line
set(kind "")
set(item "")        # the item being gathered over its continuation lines
set(newest "")

macro(flush_item)
    if(NOT item STREQUAL "")
        if(kind STREQUAL "")
            message(FATAL_ERROR "${CHANGELOG}: an item before any '### Kind' heading: ${item}")
        endif()
        append_item(current "${kind}: ${item}")
        set(item "")
    endif()
endmacro()

macro(flush_entry)
    flush_item()
    if(NOT current STREQUAL "")
        string(APPEND entries "${current}\n${stamp}\n\n")
        set(current "")
    endif()
endmacro()

set(releases 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^## \\[[0-9]")
        math(EXPR releases "${releases} + 1")
    endif()
endforeach()
set(later ${releases})

set(skipping FALSE)      # inside an Unreleased section, which no package has
set(previous_version "")
set(previous_date "")
foreach(line IN LISTS lines)
    if(line MATCHES "^## \\[Unreleased\\]")
        flush_entry()
        set(skipping TRUE)
    elseif(line MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        flush_entry()
        set(skipping FALSE)
        set(version ${CMAKE_MATCH_1})
        set(date "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
        if(NOT previous_version STREQUAL "")
            if(NOT previous_version VERSION_GREATER version OR date STRGREATER previous_date)
                message(FATAL_ERROR "${CHANGELOG}: ${version} (${date}) comes after ${previous_version} "
                    "(${previous_date}); releases go newest first")
            endif()
        endif()
        set(previous_version ${version})
        set(previous_date ${date})
        set(year ${CMAKE_MATCH_2})
        math(EXPR month "${CMAKE_MATCH_3}")
        math(EXPR day "${CMAKE_MATCH_4}")
        if(newest STREQUAL "")
            set(newest ${version})
        endif()
        day_of_week(${year} ${month} ${day} weekday)
        math(EXPR month_index "${month} - 1")
        list(GET months ${month_index} month_name)
        set(current "${SOURCE} (${version}) unstable; urgency=medium\n\n")
        math(EXPR later "${later} - 1")
        math(EXPR hours "${later} / 3600")
        math(EXPR minutes "${later} / 60 % 60")
        math(EXPR seconds "${later} % 60")
        foreach(part IN ITEMS hours minutes seconds)
            if(${part} LESS 10)
                set(${part} "0${${part}}")
            endif()
        endforeach()
        set(stamp " -- ${MAINTAINER}  ${weekday}, ${CMAKE_MATCH_4} ${month_name} ${year} ${hours}:${minutes}:${seconds} +0000")
        set(kind "")
    elseif(skipping)
    elseif(line MATCHES "^### (.+)$")
        flush_item()
        set(kind "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^- (.+)$")
        flush_item()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +(.+)$" AND NOT item STREQUAL "")
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^## ")
        message(FATAL_ERROR "${CHANGELOG}: a release heading must read '## [X.Y.Z] - YYYY-MM-DD': ${line}")
    endif()
endforeach()
flush_entry()

if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG}: the newest release is '${newest}', the project's version ${VERSION}")
endif()
string(REGEX REPLACE "\n+$" "\n" entries "${entries}")
string(REPLACE "@SEMICOLON@" ";" entries "${entries}")
file(WRITE "${OUTPUT}" "${entries}")
