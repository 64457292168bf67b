# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Configures the consumer of CMakeLists.txt beside this file with the
# framework found each way, in fresh build directories, and fails when either
# configure fails or warns.
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<checkout> -DBUILD_DIR=<its build> -DWORK=<scratch directory>
#         [-DEXPECT_LIBSTDCXX=ON] [-DGENERATOR=<generator>] -P check.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT GENERATOR)
    set(GENERATOR Ninja)
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component patterns --prefix ${WORK}/prefix
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "installing the framework into ${WORK}/prefix failed")
endif()
foreach(way find_package add_subdirectory)
    set(where -DCMAKE_PREFIX_PATH=${WORK}/prefix)
    if(way STREQUAL "add_subdirectory")
        set(where -DPATTERNS_SOURCE_DIR=${SOURCE_DIR})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK}/${way} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${CXX} -DEXPECT_LIBSTDCXX=${EXPECT_LIBSTDCXX} ${where}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed OR out MATCHES "CMake Warning")
        message(FATAL_ERROR "${way}: the consumer's configure failed or warned:\n${out}")
    endif()
    message(STATUS "${way}: the consumer's check state is as it set it")
endforeach()
