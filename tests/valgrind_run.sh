#!/bin/sh
# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# Runs leghorgasz under valgrind in a fresh directory and checks that valgrind
# found no error and no leak, and that the program printed what it should.
# usage: valgrind_run.sh EXE INPUT STATUS STDOUT
#   INPUT  the bytes of adatok.txt as a printf %b string, or @missing, @dir or
#          @FILE (a file to copy)
#   STATUS the expected exit status; STDOUT the expected output line, if any
# VALGRIND names the valgrind to run (the one CMake found); valgrind on PATH
# without it.
set -u
exe=$1 input=$2 want_status=$3 want_out=${4-}
supp=$(cd "$(dirname "$0")" && pwd)/valgrind.supp
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
case $input in
    @missing) ;;
    @dir) mkdir "$work/adatok.txt" ;;
    @*) cp "${input#@}" "$work/adatok.txt" || exit 1 ;;
    *) printf '%b' "$input" > "$work/adatok.txt" ;;
esac
cd "$work" || exit 1
"${VALGRIND:-valgrind}" --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=all \
    --suppressions="$supp" \
    --log-file="$work/valgrind.log" "$exe" > "$work/out"
status=$?
fail=0
if ! grep -q 'ERROR SUMMARY: 0 errors' "$work/valgrind.log"; then
    echo "valgrind reported errors:" >&2
    cat "$work/valgrind.log" >&2
    fail=1
fi
if [ "$status" -ne "$want_status" ]; then
    echo "exit status $status, expected $want_status" >&2
    fail=1
fi
if [ -n "$want_out" ]; then
    printf '%s\n' "$want_out" > "$work/want"
else
    : > "$work/want"
fi
if ! cmp -s "$work/want" "$work/out"; then
    echo "stdout differs from the expected '$want_out':" >&2
    od -c "$work/out" >&2
    fail=1
fi
exit $fail
