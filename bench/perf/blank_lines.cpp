// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The same over a file of blank lines only, which readNumberLine() reads
// past, for bench/perf.py: per line, what skipping a blank line costs.
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkNumberLines(argc, argv, 0);
}
