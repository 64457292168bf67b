// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// The instruction-count driver of one pattern: builds the first N ints of
// the fixed workload (bench/int_patterns.hpp), walks them once with the
// pattern through a RangeEnumerator and prints the pattern's answer.
// bench/perf.py runs it under callgrind for two values of N and counts only
// the instructions inside countedWalk(), so neither building the workload
// nor starting the program enters the figure, and the difference of the two
// counts divided by the difference in N is the cost of one element.

#include <cstdlib>
#include <iostream>
#include <vector>

#include "bench/int_patterns.hpp"
#include "patterns/enumerator.hpp"
#include "patterns/procedure.hpp"
#include "patterns/rangeenumerator.hpp"

// The walk that callgrind counts (bench/perf.py names it in
// --toggle-collect). It sees the pattern and the enumerator only through
// their bases, and is called through a pointer the optimiser cannot follow,
// so every hook and enumerator call stays virtual, as it is in a program
// whose pattern and enumerator come from other translation units.
[[gnu::noinline]] inline void countedWalk(Procedure<int>& pattern, Enumerator<int>& en)
{
    pattern.addEnumerator(&en);
    pattern.run();
}

// The whole driver: argv[1] is N, a positive decimal count. Exit status 2
// and a usage line on anything else.
template <typename Pattern>
int walkInts(int argc, char** argv)
{
    char* rest = nullptr;
    const unsigned long n = argc == 2 ? std::strtoul(argv[1], &rest, 10) : 0;
    if (n == 0 || *rest != '\0') {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "driver") << " N (elements to walk, N > 0)\n";
        return 2;
    }
    const std::vector<int> ints = randomInts(n);
    RangeEnumerator en(ints);
    Pattern pattern;
    void (*volatile walk)(Procedure<int>&, Enumerator<int>&) = countedWalk;
    walk(pattern, en);
    std::cout << pattern.answer() << '\n';
    return 0;
}
