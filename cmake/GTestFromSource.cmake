# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# GoogleTest built from source inside this build, for a build that Debian's
# prebuilt GoogleTest cannot serve: another standard library (libc++) or
# another target (MinGW-w64 for Windows). Debian's googletest package ships
# the sources. Built as a part of this build, it gets this build's compilers,
# flags and toolchain file as they are, and find_package(GTest) finds it.

set(LEGHORGASZ_GTEST_SOURCE_DIR "" CACHE PATH
    "Build GoogleTest from these sources (Debian: /usr/src/googletest); empty: the system's GoogleTest")

if(LEGHORGASZ_GTEST_SOURCE_DIR)
    if(NOT EXISTS ${LEGHORGASZ_GTEST_SOURCE_DIR}/CMakeLists.txt)
        message(FATAL_ERROR "No GoogleTest sources in ${LEGHORGASZ_GTEST_SOURCE_DIR} "
            "(Debian: apt-get install googletest)")
    endif()
    include(FetchContent)
    # GoogleTest's own options: no GoogleMock, and nothing of it installed
    # with this project.
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    FetchContent_Declare(GTest SOURCE_DIR ${LEGHORGASZ_GTEST_SOURCE_DIR} OVERRIDE_FIND_PACKAGE)
    # Its targets have the names that an installed GoogleTest exports
    # (GTest::gtest_main).
    FetchContent_MakeAvailable(GTest)
endif()
