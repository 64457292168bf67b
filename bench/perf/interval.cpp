// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting over the integers 1..N of an IntervalEnumerator, for bench/perf.py:
// the pattern's cost plus the enumerator's.
#include "bench/int_patterns.hpp"
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkInterval<IntCount>(argc, argv);
}
