# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# Install rules. Two install components, each of which installs alone
# (cmake --install <build> --component <name>) and is what one Debian package
# holds (debian/*.install):
#   leghorgasz  the program, its manual page      -> package leghorgasz
#   patterns    the framework's headers, its CMake
#               package, pkg-config file, its
#               documentation, the cookbook, the
#               example programs and CHANGELOG.md -> package libpatterns-dev
# Each has the package's copyright file and changelog under
# share/doc/<package>. The version in all of them is PROJECT_VERSION.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PATTERNS_DESCRIPTION "Header-only C++20 framework of computations as patterns over enumerations")

# --- The framework: headers under include/patterns, so that
# #include <patterns/maxsearch.hpp> finds them with -I<prefix>/include, and
# with no flag at all under /usr and /usr/local; the CMake package
# patterns::patterns and patterns.pc. Header-only, so both files are the same
# on every architecture and live under share/.
set(patterns_package_dir ${CMAKE_INSTALL_DATADIR}/cmake/patterns)
install(TARGETS patterns EXPORT patternsTargets
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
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
    cmake/patternsStandardLibrary.cmake
    DESTINATION ${patterns_package_dir}
    COMPONENT patterns)

set(patterns_pc_dir ${CMAKE_INSTALL_DATADIR}/pkgconfig)
file(RELATIVE_PATH PATTERNS_PC_TO_PREFIX /prefix/${patterns_pc_dir} /prefix)
string(REGEX REPLACE "/$" "" PATTERNS_PC_TO_PREFIX "${PATTERNS_PC_TO_PREFIX}")
configure_file(cmake/patterns.pc.in ${PROJECT_BINARY_DIR}/patterns.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/patterns.pc DESTINATION ${patterns_pc_dir} COMPONENT patterns)

# --- The program and its manual page. The page and the changelog below are
# installed plain: the Debian package build compresses them (dh_compress).
install(TARGETS leghorgasz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT leghorgasz)
install(FILES man/leghorgasz.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT leghorgasz)

# --- Per package: share/doc/<package>/copyright and changelog, the files the
# Debian packages carry there: debian/copyright and debian/changelog.
set(doc_components leghorgasz patterns)
set(doc_packages leghorgasz libpatterns-dev)
foreach(component package IN ZIP_LISTS doc_components doc_packages)
    install(FILES debian/copyright debian/changelog
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
        COMPONENT ${component})
endforeach()

# --- The framework's documentation and example programs: a README that says
# where each thing is, how to write a pattern program, the reference, the
# cookbook, the changes of every release, and the programs of both documents,
# to be copied and built against the installed framework (examples/cookbook
# builds and tests itself with CMake where it lies).
# docs/ and examples/ lie side by side as in the source tree, so that the
# documents' links to the examples hold where they are installed.
# CHANGELOG.md lies in docs/: dh_installchangelogs would take it, beside
# copyright, for the package's changelog.
install(FILES docs/installed-README.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libpatterns-dev
    RENAME README.md
    COMPONENT patterns)
install(FILES docs/framework.md docs/cookbook.md docs/reference.md docs/platforms.md CHANGELOG.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libpatterns-dev/docs
    COMPONENT patterns)
install(DIRECTORY examples/consumer
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libpatterns-dev/examples
    COMPONENT patterns
    FILES_MATCHING PATTERN "*.cpp" PATTERN "*.txt")
install(DIRECTORY examples/cookbook
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libpatterns-dev/examples
    COMPONENT patterns)
