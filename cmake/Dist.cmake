# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Writes the source release OUTPUT: the tracked files of the checked-out
# commit, as git archive gives them, under PREFIX/.
#   cmake -DGIT=git -DSOURCE_DIR=<checkout> -DPREFIX=leghorgasz-1.1.0 -DOUTPUT=<file> -P Dist.cmake
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=tar.gz --prefix=${PREFIX}/ -o ${OUTPUT} HEAD
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "git archive failed")
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
    OUTPUT_VARIABLE changes)
if(NOT changes STREQUAL "")
    message(WARNING "Uncommitted changes are not in ${OUTPUT}: it holds the commit HEAD.")
endif()
message(STATUS "Wrote ${OUTPUT}")
