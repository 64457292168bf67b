# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM (bench/perf/group_memory.cpp) in WORK on a file whose one group is
# 10 elements long and on one whose group is 10,000,000 long, prints both
# peak resident set sizes, and fails when the long group's exceeds the short
# one's by more than 1 MiB: a group is read as a pattern walks it, never
# buffered (10,000,000 ints would take 40 MB).
file(MAKE_DIRECTORY ${WORK})
foreach(elements IN ITEMS 10 10000000)
    execute_process(COMMAND ${PROGRAM} ${elements} WORKING_DIRECTORY ${WORK}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT out MATCHES "groups 1 elements ${elements} peak_rss_kib ([0-9]+)")
        message(FATAL_ERROR "group_memory ${elements}: status ${status}: ${out}${err}")
    endif()
    set(rss_${elements} ${CMAKE_MATCH_1})
    message(STATUS "one group of ${elements} elements: peak RSS ${CMAKE_MATCH_1} KiB")
endforeach()
file(REMOVE ${WORK}/group.txt)
math(EXPR grown "${rss_10000000} - ${rss_10}")
if(grown GREATER 1024)
    message(FATAL_ERROR "the long group took ${grown} KiB more than the short one")
endif()
