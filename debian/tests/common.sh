# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests in this directory and by .ci/run, from the root of the
# source tree: builds what a user of an installed framework builds, the
# programs of examples/consumer and the installed cookbook, and checks what
# they print. Each function fails, saying why, where a check fails.

# The warning flags of every build here. Warnings are errors only where
# WARNINGS_AS_ERRORS says so (-Werror: CI, whose compiler is known); on
# Debian's CI a newer compiler's new warning must not fail the tests.
warning_flags="-Wall -Wextra -Wpedantic ${WARNINGS_AS_ERRORS-}"

# expect_output EXPECTED COMMAND...: runs COMMAND; its exit status must be 0
# and its standard output EXPECTED (less the final line feeds).
expect_output() {
    local expected=$1 actual status=0
    shift
    actual=$("$@") || status=$?
    if [ "$status" -ne 0 ] || [ "$actual" != "$expected" ]; then
        printf '%s: exit status %s, printed:\n%s\nexpected:\n%s\n' "$*" "$status" "$actual" "$expected" >&2
        return 1
    fi
}

# check_consumer BUILD [INPUTS]: the two programs of examples/consumer, built
# in BUILD, on their input files in INPUTS (by default examples/consumer).
check_consumer() {
    local build=$1 inputs=${2:-examples/consumer}
    expect_output 'enumerators 11' "$build/longest" "$inputs/words.txt" &&
        expect_output "$(printf 'numbers 8\neven 3\nfirst negative -3\nsmallest -8')" \
            "$build/numstat" "$inputs/numbers.txt"
}

# build_with_pkg_config OUT: the two programs of examples/consumer compiled
# into OUT by g++ with the flags pkg-config gives for patterns.
build_with_pkg_config() {
    local out=$1 cflags program
    cflags=$(pkg-config --cflags patterns) || return 1
    mkdir -p "$out"
    for program in longest numstat; do
        # shellcheck disable=SC2086 # the flags are meant to split into words
        g++ -std=c++20 $warning_flags $cflags "examples/consumer/$program.cpp" -o "$out/$program" ||
            return 1
    done
}

# build_cookbook SOURCE OUT CXX [CMAKE-ARGUMENT...]: builds the cookbook that
# lies in SOURCE (an installed examples/cookbook) into OUT with the compiler
# CXX and the warning flags above, and runs every recipe on its inputs.
build_cookbook() {
    local source=$1 out=$2 cxx=$3
    shift 3
    cmake -S "$source" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
        "-DCMAKE_CXX_FLAGS=$warning_flags" "$@" &&
        cmake --build "$out" &&
        ctest --test-dir "$out" --output-on-failure --no-tests=error -j "$(nproc)"
}

# found_in_usr BUILD: the CMake package that configuring BUILD found is the
# one that libpatterns-dev installs, not one elsewhere on the search path.
found_in_usr() {
    local found
    found=$(sed -n 's/^patterns_DIR:PATH=//p' "$1/CMakeCache.txt")
    if [ "$found" != /usr/share/cmake/patterns ]; then
        echo "$1: find_package(patterns) found '$found', not /usr/share/cmake/patterns" >&2
        return 1
    fi
}

# check_installed_docs DOCDIR: the framework's documentation directory as an
# install leaves it (share/doc/libpatterns-dev): README.md, the guide, the
# cookbook, the reference and CHANGELOG.md are the source tree's files, uncompressed, and
# every relative link in them, outside code blocks, leads to something
# installed there.
check_installed_docs() {
    local dir=$1 failed=0 installed source doc target
    local -A sources=([README.md]=docs/installed-README.md [docs/framework.md]=docs/framework.md
        [docs/cookbook.md]=docs/cookbook.md [docs/reference.md]=docs/reference.md [docs/platforms.md]=docs/platforms.md
        [docs/CHANGELOG.md]=CHANGELOG.md)
    for installed in "${!sources[@]}"; do
        source=${sources[$installed]}
        if ! cmp "$source" "$dir/$installed"; then
            echo "$dir/$installed is not $source" >&2
            failed=1
        fi
    done
    for doc in "$dir/README.md" "$dir"/docs/*.md; do
        [ -f "$doc" ] || continue
        while IFS= read -r target; do
            target=${target%%#*}
            if [ -n "$target" ] && [ ! -e "$(dirname "$doc")/$target" ]; then
                echo "$doc: the link to $target leads to nothing installed" >&2
                failed=1
            fi
        done < <(awk '/^```/ { code = !code; next } !code' "$doc" | grep -o '](\([^)]*\))' |
            sed 's/^](\(.*\))$/\1/' | grep -v '^[a-z]*:')
    done
    return "$failed"
}
