# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Builds the hidden hook program one way and fails unless the compiler warns
# about the hidden hook, and, built with the documented switch, does not.
#   cmake -DWAY=find_package|add_subdirectory|add_subdirectory_system|pkg-config -DCXX=<compiler>
#         "-DCXX_FLAGS=<flags>" -DSOURCE_DIR=<checkout> -DBUILD_DIR=<its build>
#         -DWORK=<scratch directory> [-DPKG_CONFIG=<pkg-config>] [-DPREFIX=<prefix>]
#         -P probe.cmake
# find_package and pkg-config use the framework installed in PREFIX (/usr for
# the Debian package), or without PREFIX the one installed from BUILD_DIR into
# WORK/prefix, whose include directory is then made a system one, as
# /usr/include is (CPLUS_INCLUDE_PATH). add_subdirectory_system adds the
# source tree with add_subdirectory(... SYSTEM). [-DGENERATOR=<generator>]
# builds with another generator than Ninja.
cmake_minimum_required(VERSION 3.25)
set(probe ${SOURCE_DIR}/tests/hidden_hook)
set(warning "overloaded-virtual")
file(REMOVE_RECURSE ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

# Fails unless the output of building `what` does or does not warn.
function(expect what output warns)
    string(FIND "${output}" "${warning}" at)
    if(warns AND at EQUAL -1)
        message(FATAL_ERROR "${WAY}: ${what} compiled without the hidden-hook warning:\n${output}")
    elseif(NOT warns AND NOT at EQUAL -1)
        message(FATAL_ERROR "${WAY}: ${what} was warned although the warning is switched off:\n${output}")
    endif()
    message(STATUS "${WAY}: ${what}: as expected")
endfunction()

if(NOT GENERATOR)
    set(GENERATOR Ninja)
endif()
if(NOT PREFIX AND NOT WAY MATCHES "^add_subdirectory")
    set(PREFIX ${WORK}/prefix)
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component patterns --prefix ${PREFIX})
    # What a prefix of /usr or /usr/local is to the compiler: a system include
    # directory, in whose headers GCC reports no warning.
    set(ENV{CPLUS_INCLUDE_PATH} ${PREFIX}/include)
endif()

if(WAY STREQUAL "pkg-config")
    # The prefix's own file, whatever else pkg-config would search.
    set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/share/pkgconfig)
    run(${PKG_CONFIG} --cflags patterns)
    separate_arguments(cflags UNIX_COMMAND "${out}")
    separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
    run(${CXX} ${flags} -std=c++20 ${cflags} -fsyntax-only ${probe}/hidden_hook.cpp)
    expect("the program" "${out}" TRUE)
    run(${CXX} ${flags} -std=c++20 ${cflags} -Wno-overloaded-virtual -fsyntax-only ${probe}/hidden_hook.cpp)
    expect("the program with -Wno-overloaded-virtual after the flags" "${out}" FALSE)
    return()
endif()

if(WAY STREQUAL "add_subdirectory")
    set(where -DPATTERNS_SOURCE_DIR=${SOURCE_DIR})
elseif(WAY STREQUAL "add_subdirectory_system")
    set(where -DPATTERNS_SOURCE_DIR=${SOURCE_DIR} -DPATTERNS_SYSTEM=ON)
elseif(WAY STREQUAL "find_package")
    set(where -Dpatterns_DIR=${PREFIX}/share/cmake/patterns)
else()
    message(FATAL_ERROR "WAY is find_package, add_subdirectory, add_subdirectory_system or pkg-config, not '${WAY}'")
endif()
run(${CMAKE_COMMAND} -S ${probe} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" ${where})
run(${CMAKE_COMMAND} --build ${WORK}/build --target warned)
expect("a target linking patterns::patterns" "${out}" TRUE)
run(${CMAKE_COMMAND} --build ${WORK}/build --target silenced)
expect("a target with PATTERNS_HIDDEN_HOOK_WARNING OFF" "${out}" FALSE)
