# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Install rules and packages. Two install components, each of which installs
# alone (cmake --install <build> --component <name>) and becomes one Debian
# package:
#   leghorgasz  the program, its manual page      -> package leghorgasz
#   patterns    the framework's headers, its CMake
#               package and pkg-config file       -> package libpatterns-dev
# Each package has its own copyright file and changelog under
# share/doc/<package>. The version in all of them is PROJECT_VERSION.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(LEGHORGASZ_MAINTAINER "leghorgasz maintainers <maintainers@users.noreply.c-seed-bd22b536.example>")
set(PATTERNS_DESCRIPTION "Header-only C++20 framework of computations as patterns over enumerations")

# --- The framework: headers under include/patterns/patterns, the CMake
# package patterns::patterns and patterns.pc. Header-only, so both files are
# the same on every architecture and live under share/.
#
# The headers lie one directory down, and consumers get -I<prefix>/include/patterns
# from both files, so that #include <patterns/maxsearch.hpp> finds them in a
# directory that is never a system one, even under /usr or /usr/local: GCC
# reports a hidden hook (-Woverloaded-virtual) at the framework's own
# declaration and drops warnings in system headers. The price: a bare
# compiler call without those flags does not find the headers.
set(PATTERNS_INCLUDE_SUBDIR patterns)
set(patterns_package_dir ${CMAKE_INSTALL_DATADIR}/cmake/patterns)
install(TARGETS patterns EXPORT patternsTargets
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${PATTERNS_INCLUDE_SUBDIR}
    COMPONENT patterns)
install(EXPORT patternsTargets NAMESPACE patterns:: DESTINATION ${patterns_package_dir}
    COMPONENT patterns)
configure_package_config_file(cmake/patternsConfig.cmake.in
    ${PROJECT_BINARY_DIR}/patternsConfig.cmake
    INSTALL_DESTINATION ${patterns_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/patternsConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)
install(FILES
    ${PROJECT_BINARY_DIR}/patternsConfig.cmake
    ${PROJECT_BINARY_DIR}/patternsConfigVersion.cmake
    DESTINATION ${patterns_package_dir}
    COMPONENT patterns)

set(patterns_pc_dir ${CMAKE_INSTALL_DATADIR}/pkgconfig)
file(RELATIVE_PATH PATTERNS_PC_TO_PREFIX /prefix/${patterns_pc_dir} /prefix)
string(REGEX REPLACE "/$" "" PATTERNS_PC_TO_PREFIX "${PATTERNS_PC_TO_PREFIX}")
configure_file(cmake/patterns.pc.in ${PROJECT_BINARY_DIR}/patterns.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/patterns.pc DESTINATION ${patterns_pc_dir} COMPONENT patterns)

# --- The program and its manual page, compressed.
install(TARGETS leghorgasz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT leghorgasz)

set(man_gz ${PROJECT_BINARY_DIR}/leghorgasz.1.gz)
add_custom_command(OUTPUT ${man_gz}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/man/leghorgasz.1 -DOUTPUT=${man_gz}
        -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS man/leghorgasz.1 cmake/Gzip.cmake
    COMMENT "Compressing the manual page"
    VERBATIM)
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT leghorgasz)

# --- Per package: share/doc/<package>/copyright in Debian's machine-readable
# format, with the licence text from LICENSES/MIT.txt, and changelog.gz made
# from CHANGELOG.md.
file(READ LICENSES/MIT.txt mit)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSES/MIT.txt)
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" mit "${mit}")
string(REGEX REPLACE "\n+$" "" mit "${mit}")
string(REPLACE "\n\n" "\n.\n" mit "${mit}")
string(REPLACE "\n" "\n " mit "${mit}")
set(copyright_header "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: leghorgasz
Upstream-Contact: ${LEGHORGASZ_MAINTAINER}
")
set(copyright_files "

Files: *
Copyright: 2026 The leghorgasz authors
License: MIT
 ${mit}
")
# The program may carry the C++ runtime inside it (LEGHORGASZ_STATIC_RUNTIME).
set(runtime_comment "")
if(LEGHORGASZ_STATIC_RUNTIME)
    set(runtime_comment "Comment: usr/bin/leghorgasz is linked with libstdc++ and libgcc statically.
 Both are copyright Free Software Foundation, Inc., under the GNU General
 Public License version 3 or later with the GCC Runtime Library Exception,
 version 3.1, which allows the program to be distributed under its own
 terms: see /usr/share/common-licenses/GPL-3 and
 /usr/share/doc/libgcc-s1/copyright.
")
endif()

set(package_docs)
set(doc_components leghorgasz patterns)
set(doc_packages leghorgasz libpatterns-dev)
foreach(component package IN ZIP_LISTS doc_components doc_packages)
    set(doc_dir ${PROJECT_BINARY_DIR}/doc/${package})
    if(component STREQUAL "leghorgasz")
        file(WRITE ${doc_dir}/copyright "${copyright_header}${runtime_comment}${copyright_files}")
    else()
        file(WRITE ${doc_dir}/copyright "${copyright_header}${copyright_files}")
    endif()
    add_custom_command(OUTPUT ${doc_dir}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DSOURCE=${PROJECT_NAME}
            -DMAINTAINER=${LEGHORGASZ_MAINTAINER} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${doc_dir}/changelog
            -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
        COMMAND ${CMAKE_COMMAND} -DINPUT=${doc_dir}/changelog -DOUTPUT=${doc_dir}/changelog.gz
            -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
        DEPENDS CHANGELOG.md cmake/DebianChangelog.cmake cmake/Gzip.cmake
        COMMENT "Writing the Debian changelog of ${package}"
        VERBATIM)
    list(APPEND package_docs ${doc_dir}/changelog.gz)
    install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
        COMPONENT ${component})
endforeach()
add_custom_target(package-files ALL DEPENDS ${man_gz} ${package_docs})

# --- CPack: the two Debian packages and one .tar.gz of everything.
# Every file in them is dated at the commit they are built from, not at the
# build, so that two builds of one commit give the same bytes: the commit's
# time from git, or in an unpacked source release (whose files git archive
# dated at the commit) the time of this file. SOURCE_DATE_EPOCH set by the
# caller wins.
find_package(Git QUIET)
set(source_date "")
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE source_date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT source_date MATCHES "^[0-9]+$")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt source_date "%s" UTC)
endif()
file(WRITE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${source_date})
endif()
")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
# The source release is `cmake --workflow --preset dist`; CPack's own would
# pack the build trees.
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_PACKAGE_NAME leghorgasz)
set(CPACK_PACKAGE_VENDOR "The leghorgasz authors")
set(CPACK_PACKAGE_CONTACT "${LEGHORGASZ_MAINTAINER}")
# Each Debian package has a summary line of its own; CPack would put this one
# in front of every package's description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL leghorgasz patterns)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE leghorgasz)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_LEGHORGASZ_PACKAGE_NAME leghorgasz)
set(CPACK_DEBIAN_LEGHORGASZ_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_LEGHORGASZ_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_LEGHORGASZ_DESCRIPTION "print the first angler with the most catches
leghorgasz reads a catch log, adatok.txt, from the working directory: one
angler per line, a name followed by that angler's catches as
whitespace-separated words. It prints the first angler with the most
catches, the name and the count on one line, and says on standard error,
with a non-zero exit status, when the log is missing, unreadable or empty or
memory runs out.")

set(CPACK_DEBIAN_PATTERNS_PACKAGE_NAME libpatterns-dev)
set(CPACK_DEBIAN_PATTERNS_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PATTERNS_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PATTERNS_DESCRIPTION "header-only C++20 framework of patterns over enumerations
patterns models a computation as a pattern over an enumeration: an
enumerator walks a sequence (a file, a string stream, any forward range)
and a procedure runs the one loop, calling hooks that a pattern fills in:
summation, counting, maximum search, linear search. A program derives from a
pattern and overrides one or two hooks. It depends on nothing but the C++
standard library.
.
This package holds the headers, the CMake package (find_package(patterns))
and the pkg-config file (patterns.pc).")

include(CPack)
