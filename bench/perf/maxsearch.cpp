// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// MaxSearch over the fixed int workload, for bench/perf.py.
#include "bench/int_patterns.hpp"
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkInts<IntMax>(argc, argv);
}
