// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting the lines of a log through a LineEnumerator, for bench/perf.py.
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkLines(argc, argv);
}
