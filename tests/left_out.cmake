# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)

# Each test that a guard in the test code may leave out is registered once in
# TEST_DIR: as the test itself where this build keeps it (KEPT), as the
# disabled stand-in labelled left_out where the build leaves it out
# (LEFT_OUT). Both are lists separated by commas.
#   cmake -DCTEST=<ctest> -DTEST_DIR=<dir> -DKEPT=<names> -DLEFT_OUT=<names> -P left_out.cmake
foreach(labels IN ITEMS all left_out)
    set(select)
    if(labels STREQUAL "left_out")
        set(select -L "^left_out$")
    endif()
    execute_process(COMMAND ${CTEST} --test-dir ${TEST_DIR} -N ${select}
        OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ctest -N failed in ${TEST_DIR}:\n${listing}")
    endif()
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${listing}")
    set(${labels})
    foreach(line IN LISTS lines)
        # A row of a parameterised test is named with its value after "  # ".
        string(REGEX REPLACE "^Test +#[0-9]+: ([^ ]+).*" "\\1" name "${line}")
        list(APPEND ${labels} "${name}")
    endforeach()
endforeach()

string(REPLACE "," ";" kept "${KEPT}")
string(REPLACE "," ";" left_out_here "${LEFT_OUT}")
set(wrong 0)
foreach(name IN LISTS kept left_out_here)
    set(times 0)
    foreach(listed IN LISTS all)
        if(listed STREQUAL name)
            math(EXPR times "${times} + 1")
        endif()
    endforeach()
    if(NOT times EQUAL 1)
        message(SEND_ERROR "${name} is registered ${times} times, not once: a guard and tests/CMakeLists.txt disagree")
        set(wrong 1)
    elseif(name IN_LIST left_out_here AND NOT name IN_LIST left_out)
        message(SEND_ERROR "${name} runs, though tests/CMakeLists.txt says that this build leaves it out")
        set(wrong 1)
    elseif(name IN_LIST kept AND name IN_LIST left_out)
        message(SEND_ERROR "${name} is left out, though tests/CMakeLists.txt says that this build keeps it")
        set(wrong 1)
    endif()
endforeach()
list(LENGTH kept kept_count)
list(LENGTH left_out_here left_out_count)
if(NOT wrong)
    message(STATUS "${kept_count} guarded tests kept and ${left_out_count} left out, each registered once")
endif()
