# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT

# libc++'s file buffer reports a failed read as the end of the file, so the
# file enumerators' readError() says something only with libstdc++. Included
# by this project's build and, installed beside it, by patternsConfig.cmake,
# so that a build of either kind is told: sets PATTERNS_HAVE_LIBSTDCXX and
# warns when the C++ standard library is another one. Once a configure, at
# the first inclusion after C++ is enabled (a project may find the package
# before it enables C++).
get_property(patterns_standard_library_checked GLOBAL PROPERTY PATTERNS_STANDARD_LIBRARY_CHECKED)
if(CMAKE_CXX_COMPILER_LOADED AND NOT patterns_standard_library_checked)
    set_property(GLOBAL PROPERTY PATTERNS_STANDARD_LIBRARY_CHECKED TRUE)
    include(CheckCXXSourceCompiles)
    include(CMakePushCheckState)
    # The check runs with no flags, libraries or definitions of the
    # includer's, whose own check state is given back as it was.
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_QUIET TRUE)
    check_cxx_source_compiles("#include <cstddef>
#ifndef __GLIBCXX__
#error not libstdc++
#endif
int main() {}" PATTERNS_HAVE_LIBSTDCXX)
    cmake_pop_check_state()
    if(NOT PATTERNS_HAVE_LIBSTDCXX)
        message(WARNING "patterns: the C++ standard library is not libstdc++: the file enumerators' readError() "
            "detects read errors only with libstdc++. With this library a file that fails part-way reads as if "
            "it ended there.")
    endif()
endif()
