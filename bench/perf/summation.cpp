// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Summation over the fixed int workload, for bench/perf.py.
#include "bench/int_patterns.hpp"
#include "bench/perf/driver.hpp"

int main(int argc, char** argv)
{
    return walkInts<IntSum>(argc, argv);
}
