// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting over the fixed int workload read from a file, for bench/perf.py:
// the pattern's cost plus what SeqInFileEnumerator<int> takes to read an int.
#include "bench/int_patterns.hpp"
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkIntFile<IntCount>(argc, argv);
}
