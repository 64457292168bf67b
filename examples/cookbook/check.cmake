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
#
# With [-DCRLF_FROM=<the recipe's source directory>], DIR is made anew and
# filled with copies of its *.txt files whose every line feed not already
# after a carriage return has one put before it; the output and the messages
# are then compared byte for byte, carriage returns included.
cmake_minimum_required(VERSION 3.25)
separate_arguments(args UNIX_COMMAND "${ARGS}")
if(CRLF_FROM)
    file(REMOVE_RECURSE ${DIR})
    file(MAKE_DIRECTORY ${DIR})
    file(GLOB inputs RELATIVE ${CRLF_FROM} ${CRLF_FROM}/*.txt)
    foreach(input IN LISTS inputs)
        # Byte by byte, in hexadecimal: file(READ) without HEX drops the CR
        # of a CR LF, and a string cannot hold every byte.
        file(READ ${CRLF_FROM}/${input} hex HEX)
        string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
        string(REPLACE " 0d 0a" " 0a" hex "${hex}")
        string(REPLACE " 0a" " 0d 0a" hex "${hex}")
        string(REGEX MATCHALL "[0-9a-f][0-9a-f]" bytes "${hex}")
        set(text "")
        foreach(byte IN LISTS bytes)
            math(EXPR code "0x${byte}")
            string(ASCII ${code} char)
            string(APPEND text "${char}")
        endforeach()
        file(WRITE ${DIR}/${input} "${text}")
    endforeach()
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args} WORKING_DIRECTORY ${DIR}
        RESULT_VARIABLE status OUTPUT_FILE ${DIR}.out ERROR_FILE ${DIR}.err)
    file(READ ${DIR}.out out HEX)
    file(READ ${DIR}.err err HEX)
else()
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args} WORKING_DIRECTORY ${DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
# With CRLF_FROM, what the program printed and what it must are compared in
# hexadecimal, as bytes.
set(expected_out "")
if(OUTPUT AND CRLF_FROM)
    file(READ ${OUTPUT} expected_out HEX)
elseif(OUTPUT)
    file(READ ${OUTPUT} expected_out)
endif()
set(expected_err "")
if(ERROR)
    set(expected_err "${ERROR}\n")
endif()
if(CRLF_FROM)
    string(HEX "${expected_err}" expected_err)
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
