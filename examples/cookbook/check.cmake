# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Runs one case of a recipe and fails unless its exit status, its standard
# output and its standard error are the recipe's:
#   cmake -DPROGRAM=<exe> -DDIR=<recipe directory> "-DARGS=<arguments>"
#         -DSTATUS=<status> [-DOUTPUT=<file of the expected output>]
#         [-DERROR=<the expected standard error, exactly>] -P check.cmake
# The program runs in DIR, where its input files lie. Without OUTPUT it must
# print nothing; without ERROR it must say nothing on standard error (ERROR
# is one line, given without its line feed). A program built for another
# system runs under [-DEMULATOR=<command>]. execute_process drops the CR of
# every CR LF, so the line ends that a Windows program's text mode writes
# compare as the line feeds that the program wrote.
cmake_minimum_required(VERSION 3.25)
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args} WORKING_DIRECTORY ${DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected_out "")
if(OUTPUT)
    file(READ ${OUTPUT} expected_out)
endif()
set(expected_err "")
if(ERROR)
    set(expected_err "${ERROR}\n")
endif()
set(failed FALSE)
if(NOT status STREQUAL STATUS)
    message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
    set(failed TRUE)
endif()
if(NOT out STREQUAL expected_out)
    message(SEND_ERROR "standard output:\n${out}\nexpected:\n${expected_out}")
    set(failed TRUE)
endif()
if(NOT err STREQUAL expected_err)
    message(SEND_ERROR "standard error:\n${err}\nexpected:\n${expected_err}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "${PROGRAM} ${ARGS} in ${DIR}")
endif()
