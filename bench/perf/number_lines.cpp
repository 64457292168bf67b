// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting the lines of a file of lines "name n1 ... n10" read by
// readNumberLine(), for bench/perf.py: per line, the reader and the walk.
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkNumberLines(argc, argv, 10);
}
