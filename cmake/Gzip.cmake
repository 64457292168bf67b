# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Compresses INPUT into OUTPUT as Debian wants it: best compression, and no
# file name or time stamp inside, so that the same input gives the same bytes.
#   cmake -DINPUT=file -DOUTPUT=file.gz -P Gzip.cmake
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "gzip -9n ${INPUT} failed")
endif()
