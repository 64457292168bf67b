# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Builds hooks.cpp on the framework one way, with no warning flag of the
# framework's, and fails unless the program with every hook right compiles
# clean under every warning and prints 2, and each near miss of hooks.cmake
# does not compile and is told what to write.
#   cmake -DWAY=<way> -DCXX=<compiler> ["-DCXX_FLAGS=<flags>"] -DSOURCE_DIR=<checkout>
#         -DWORK=<scratch directory> [-DPREFIX=<prefix> | -DBUILD_DIR=<build>]
#         [-DPKG_CONFIG=<pkg-config>] [-DGENERATOR=<generator>] -P check.cmake
# WAY: find_package, pkg_check_modules, pkg-config, bare (the compiler alone,
# which finds <patterns/...> in its own search path) or add_subdirectory.
# All but add_subdirectory use the framework installed in PREFIX (/usr for
# the Debian package) or, without PREFIX, the one installed from BUILD_DIR
# into WORK/prefix. The bare compiler finds that prefix's headers as system
# headers (CPLUS_INCLUDE_PATH), as it finds those of /usr; the CMake ways get
# them with -isystem: GCC reports no warning in a system header, and a
# compile error must not depend on that.
cmake_minimum_required(VERSION 3.25)
set(here ${SOURCE_DIR}/tests/near_miss)
include(${here}/hooks.cmake)
set(strict -Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
if(NOT GENERATOR)
    set(GENERATOR Ninja)
endif()

# Runs the command; out is what it printed, failed its status.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(out "${out}" PARENT_SCOPE)
    set(failed "${failed}" PARENT_SCOPE)
endfunction()
function(must_run)
    run(${ARGN})
    if(failed)
        message(FATAL_ERROR "${WAY}: ${ARGN} failed:\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()
# The correct program, built as ${ARGN}, printed 2.
function(expect_two)
    must_run(${ARGN})
    if(NOT out STREQUAL "2\n")
        message(FATAL_ERROR "${WAY}: the program printed '${out}', not 2")
    endif()
endfunction()
# Every near miss of a hook did not compile, and was told what to write:
# build_near_miss() builds hooks.cpp with -DNEAR_MISS=0, every class with its
# near miss at once, and each must be one error of its own (the classes are
# never instantiated, so no other error follows), its note quoting the line.
function(expect_refused)
    build_near_miss()
    if(NOT failed)
        message(FATAL_ERROR "${WAY}: the near misses compiled:\n${out}")
    endif()
    string(REGEX MATCHALL "${NEAR_MISS_ERROR}" errors "${out}")
    list(LENGTH errors count)
    list(LENGTH NEAR_MISSES expected)
    if(NOT count EQUAL expected)
        message(FATAL_ERROR "${WAY}: ${count} near misses refused, not ${expected}:\n${out}")
    endif()
    foreach(hook IN LISTS NEAR_MISSES)
        string(REPLACE "|" ";" fields "${hook}")
        list(GET fields 1 name)
        list(GET fields 2 write)
        if(NOT out MATCHES "// write: ${write}")
            message(FATAL_ERROR "${WAY}: nothing quotes what to write for ${name}:\n${out}")
        endif()
    endforeach()
    message(STATUS "${WAY}: every near miss of a hook is refused, the program with the hooks right prints 2")
endfunction()

# Clang stops at 20 errors unless told otherwise.
execute_process(COMMAND ${CXX} --version OUTPUT_VARIABLE version)
set(all_errors)
if(version MATCHES "clang")
    set(all_errors -ferror-limit=0)
endif()

if(NOT PREFIX AND NOT WAY STREQUAL "add_subdirectory")
    set(PREFIX ${WORK}/prefix)
    must_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component patterns --prefix ${PREFIX})
    if(WAY STREQUAL "bare")
        set(ENV{CPLUS_INCLUDE_PATH} ${PREFIX}/include)
    endif()
endif()
if(PREFIX)
    # The prefix's own patterns.pc and CMake package, whatever else is installed.
    set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/share/pkgconfig)
    set(where -DCMAKE_PREFIX_PATH=${PREFIX})
endif()

# The compiler searches /usr/local/include before /usr/include: headers there
# would be checked in place of the installed package's.
if(WAY STREQUAL "bare" AND PREFIX STREQUAL "/usr" AND EXISTS /usr/local/include/patterns)
    message(FATAL_ERROR "bare: /usr/local/include/patterns exists, and the compiler would take its headers "
        "for those of /usr")
endif()
if(WAY STREQUAL "pkg-config" OR WAY STREQUAL "bare")
    set(cflags)
    if(WAY STREQUAL "pkg-config")
        must_run(${PKG_CONFIG} --cflags patterns)
        separate_arguments(cflags UNIX_COMMAND "${out}")
    endif()
    must_run(${CXX} ${flags} -std=c++20 ${cflags} ${strict} ${here}/hooks.cpp -o ${WORK}/correct)
    expect_two(${WORK}/correct)
    function(build_near_miss)
        run(${CXX} ${flags} -std=c++20 ${cflags} ${all_errors} -DNEAR_MISS=0 -fsyntax-only ${here}/hooks.cpp)
        set(out "${out}" PARENT_SCOPE)
        set(failed "${failed}" PARENT_SCOPE)
    endfunction()
    expect_refused()
    return()
endif()

if(WAY STREQUAL "add_subdirectory")
    set(where -DPATTERNS_SOURCE_DIR=${SOURCE_DIR})
elseif(NOT WAY STREQUAL "find_package" AND NOT WAY STREQUAL "pkg_check_modules")
    message(FATAL_ERROR "WAY is find_package, pkg_check_modules, pkg-config, bare or add_subdirectory, not '${WAY}'")
endif()
must_run(${CMAKE_COMMAND} -S ${here} -B ${WORK}/build -G ${GENERATOR} -DWAY=${WAY} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" ${where})
must_run(${CMAKE_COMMAND} --build ${WORK}/build --target correct)
expect_two(${WORK}/build/correct)
function(build_near_miss)
    run(${CMAKE_COMMAND} --build ${WORK}/build --target near_misses)
    set(out "${out}" PARENT_SCOPE)
    set(failed "${failed}" PARENT_SCOPE)
endfunction()
expect_refused()
