# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# GoogleTest built from source for a standard library other than the one
# Debian's prebuilt GoogleTest was built against (libc++): Debian's googletest
# package ships the sources. With LEGHORGASZ_GTEST_PREFIX set, the first
# configure builds them with this build's C and C++ compilers and flags and
# installs them there; find_package(GTest) then finds that copy first.

set(LEGHORGASZ_GTEST_PREFIX "" CACHE PATH
    "Build GoogleTest from source into this prefix and test against it (empty: the system's GoogleTest)")
set(LEGHORGASZ_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "The GoogleTest sources that LEGHORGASZ_GTEST_PREFIX is built from")

function(leghorgasz_gtest_from_source)
    set(prefix ${LEGHORGASZ_GTEST_PREFIX})
    if(NOT EXISTS ${prefix}/lib/cmake/GTest/GTestConfig.cmake)
        if(NOT EXISTS ${LEGHORGASZ_GTEST_SOURCE_DIR}/CMakeLists.txt)
            message(FATAL_ERROR "No GoogleTest sources in ${LEGHORGASZ_GTEST_SOURCE_DIR} "
                "(Debian: apt-get install googletest)")
        endif()
        message(STATUS "Building GoogleTest from ${LEGHORGASZ_GTEST_SOURCE_DIR} into ${prefix}")
        set(args
            -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_PREFIX=${prefix}
            -DCMAKE_INSTALL_LIBDIR=lib
            -DBUILD_GMOCK=OFF
            -DINSTALL_GTEST=ON
            -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
            "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
            "-DCMAKE_SHARED_LINKER_FLAGS=${CMAKE_SHARED_LINKER_FLAGS}")
        if(CMAKE_C_COMPILER)
            list(APPEND args -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} "-DCMAKE_C_FLAGS=${CMAKE_C_FLAGS}")
        endif()
        set(build ${prefix}-build)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -S ${LEGHORGASZ_GTEST_SOURCE_DIR} -B ${build} -G ${CMAKE_GENERATOR} ${args}
            OUTPUT_FILE ${build}-configure.log ERROR_FILE ${build}-configure.log
            RESULT_VARIABLE failed)
        set(log ${build}-configure.log)
        if(NOT failed)
            set(log ${build}-install.log)
            execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target install
                OUTPUT_FILE ${log} ERROR_FILE ${log}
                RESULT_VARIABLE failed)
        endif()
        if(failed)
            message(FATAL_ERROR "Building GoogleTest from source failed; see ${log}")
        endif()
    endif()
    list(PREPEND CMAKE_PREFIX_PATH ${prefix})
    set(CMAKE_PREFIX_PATH ${CMAKE_PREFIX_PATH} PARENT_SCOPE)
endfunction()
