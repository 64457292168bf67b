# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Builds the programs of examples/consumer with a cross toolchain, against the
# framework installed from this build into a prefix of its own (WAY
# find_package) or added from the source tree (WAY add_subdirectory), and
# runs each on its example input under the emulator, as check.cmake checks a
# recipe:
#   cmake -DWAY=<way> -DSOURCE_DIR=<checkout> -DBUILD_DIR=<this build>
#         -DWORK=<scratch directory> -DTOOLCHAIN=<toolchain file>
#         -DGENERATOR=<generator> "-DEMULATOR=<emulator>" -P windows_consumer.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${failed}): ${command}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(configure -S ${SOURCE_DIR}/examples/consumer -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror")
if(WAY STREQUAL "find_package")
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component patterns --prefix ${WORK}/prefix)
    # That prefix's package, never one that the build machine has elsewhere.
    list(APPEND configure -Dpatterns_DIR=${WORK}/prefix/share/cmake/patterns)
elseif(WAY STREQUAL "add_subdirectory")
    list(APPEND configure -DPATTERNS_SOURCE_DIR=${SOURCE_DIR})
else()
    message(FATAL_ERROR "WAY is find_package or add_subdirectory, not '${WAY}'")
endif()
run(${CMAKE_COMMAND} ${configure})
run(${CMAKE_COMMAND} --build ${WORK}/build)

file(WRITE ${WORK}/longest.out "enumerators 11\n")
file(WRITE ${WORK}/numstat.out "numbers 8\neven 3\nfirst negative -3\nsmallest -8\n")
foreach(case IN ITEMS "longest|words.txt" "numstat|numbers.txt")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 program)
    list(GET fields 1 ARGS)
    set(PROGRAM ${WORK}/build/${program}.exe)
    set(DIR ${SOURCE_DIR}/examples/consumer)
    set(STATUS 0)
    set(OUTPUT ${WORK}/${program}.out)
    set(ERROR "")
    include(${SOURCE_DIR}/examples/cookbook/check.cmake)
endforeach()
