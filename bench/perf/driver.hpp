// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

// The instruction-count drivers: each walks N elements once with a pattern
// and prints the pattern's answer. bench/perf.py runs a driver under
// callgrind for two values of N and counts only the instructions inside
// countedWalk(), so neither building the workload nor starting the program
// enters the figure, and the difference of the two counts divided by the
// difference in N is the cost of one element.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <istream>
#include <limits>
#include <string>
#include <vector>

#include "bench/int_patterns.hpp"
#include "patterns/counting.hpp"
#include "patterns/enumerator.hpp"
#include "patterns/groupenumerator.hpp"
#include "patterns/intervalenumerator.hpp"
#include "patterns/lineenumerator.hpp"
#include "patterns/mergeenumerator.hpp"
#include "patterns/neighbourenumerator.hpp"
#include "patterns/procedure.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/readers.hpp"
#include "patterns/seqinfileenumerator.hpp"

// One line of numbers, a name and its numbers, read by readNumberLine().
struct NumberLine {
    std::string name;
    std::vector<int> numbers;
};

inline std::istream& operator>>(std::istream& in, NumberLine& line)
{
    return readNumberLine(in, line.name, line.numbers);
}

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
[[gnu::noinline]] inline void countedWalk(Procedure<std::string>& pattern, Enumerator<std::string>& en)
{
    pattern.addEnumerator(&en);
    pattern.run();
}
[[gnu::noinline]] inline void countedWalk(Procedure<Neighbours<int>>& pattern, Enumerator<Neighbours<int>>& en)
{
    pattern.addEnumerator(&en);
    pattern.run();
}
[[gnu::noinline]] inline void countedWalk(Procedure<Group<int>>& pattern, Enumerator<Group<int>>& en)
{
    pattern.addEnumerator(&en);
    pattern.run();
}
[[gnu::noinline]] inline void countedWalk(Procedure<Merged<int>>& pattern, Enumerator<Merged<int>>& en)
{
    pattern.addEnumerator(&en);
    pattern.run();
}
[[gnu::noinline]] inline void countedWalk(Procedure<NumberLine>& pattern, Enumerator<NumberLine>& en)
{
    pattern.addEnumerator(&en);
    pattern.run();
}

// N from argv[1], a positive decimal count; 0 after printing a usage line on
// anything else.
inline unsigned long elementsToWalk(int argc, char** argv)
{
    char* rest = nullptr;
    const unsigned long n = argc == 2 ? std::strtoul(argv[1], &rest, 10) : 0;
    if (n == 0 || *rest != '\0') {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "driver") << " N (elements to walk, N > 0)\n";
        return 0;
    }
    return n;
}

// Walks en with a Pattern through countedWalk() and prints the answer.
template <typename Pattern, typename Item>
int walk(Enumerator<Item>& en)
{
    Pattern pattern;
    void (*volatile counted)(Procedure<Item>&, Enumerator<Item>&) = countedWalk;
    counted(pattern, en);
    std::cout << pattern.answer() << '\n';
    return 0;
}

// The first N ints of the fixed workload, handed to walkOver(ints), which
// walks them and returns the exit status. Exit status 2 on a bad N.
template <typename WalkOver>
int overInts(int argc, char** argv, WalkOver walkOver)
{
    const unsigned long n = elementsToWalk(argc, argv);
    if (n == 0) {
        return 2;
    }
    return walkOver(randomInts(n));
}

// The first N ints of the fixed workload, walked in memory through a
// RangeEnumerator. Exit status 2 on a bad N.
template <typename Pattern>
int walkInts(int argc, char** argv)
{
    return overInts(argc, argv, [](const std::vector<int>& ints) {
        RangeEnumerator en(ints);
        return walk<Pattern, int>(en);
    });
}

// Writes path in the working directory with write(out), then walks it
// through a SeqInFileEnumerator<Item> with a Pattern: the walk counts the
// reading. Exit status 2 on a file that cannot be written, opened or read to
// its end.
template <typename Pattern, typename Item, typename Write>
int walkWrittenFile(const char* path, Write write)
{
    {
        std::ofstream out(path);
        write(out);
        if (!out.flush()) {
            std::cerr << path << ": cannot write\n";
            return 2;
        }
    }
    try {
        SeqInFileEnumerator<Item> en(path);
        const int status = walk<Pattern, Item>(en);
        if (en.endedBy() != EndedBy::END_OF_INPUT) {
            std::cerr << path << ": not read to its end\n";
            return 2;
        }
        return status;
    } catch (typename SeqInFileEnumerator<Item>::Exceptions) {
        std::cerr << path << ": cannot open\n";
        return 2;
    }
}

// The same ints written to ints.txt, one a line, and read back through a
// SeqInFileEnumerator<int>. Exit status 2 on a bad N, or as walkWrittenFile().
template <typename Pattern>
int walkIntFile(int argc, char** argv)
{
    const unsigned long n = elementsToWalk(argc, argv);
    if (n == 0) {
        return 2;
    }
    return walkWrittenFile<Pattern, int>("ints.txt", [n](std::ofstream& out) {
        for (const int x : randomInts(n)) {
            out << x << '\n';
        }
    });
}

// The integers 1..N, from an IntervalEnumerator<int>. Exit status 2 on a bad N.
template <typename Pattern>
int walkInterval(int argc, char** argv)
{
    const unsigned long n = elementsToWalk(argc, argv);
    if (n == 0 || n > static_cast<unsigned long>(std::numeric_limits<int>::max())) {
        return 2;
    }
    IntervalEnumerator en(1, static_cast<int>(n));
    return walk<Pattern, int>(en);
}

// Counts every line.
class LineCount : public Counting<std::string> {
public:
    long long answer() const { return static_cast<long long>(result()); }
};

// The lines of the log argv[1], from a LineEnumerator, counted. Exit status 2
// on a usage error or a log that cannot be opened or read to its end.
inline int walkLines(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "driver") << " LOG\n";
        return 2;
    }
    try {
        LineEnumerator en(argv[1]);
        const int status = walk<LineCount, std::string>(en);
        if (en.readError()) {
            std::cerr << argv[1] << ": read error\n";
            return 2;
        }
        return status;
    } catch (LineEnumerator::Exceptions) {
        std::cerr << argv[1] << ": cannot open\n";
        return 2;
    }
}

// Counts the lines, and their numbers, so that every number is read.
class NumberLineCount : public Counting<NumberLine> {
public:
    long long answer() const { return static_cast<long long>(result()) + _numbers; }

protected:
    void init() override
    {
        Counting<NumberLine>::init();
        _numbers = 0;
    }
    void add(const NumberLine& e) override
    {
        Counting<NumberLine>::add(e);
        _numbers += static_cast<long long>(e.numbers.size());
    }

private:
    long long _numbers = 0;
};

// N lines written to lines.txt, each a name and numbersALine ints of the
// fixed workload, or blank when numbersALine is 0, and read back through a
// SeqInFileEnumerator<NumberLine>. Exit status 2 on a bad N, or as
// walkWrittenFile().
inline int walkNumberLines(int argc, char** argv, std::size_t numbersALine)
{
    const unsigned long n = elementsToWalk(argc, argv);
    if (n == 0) {
        return 2;
    }
    return walkWrittenFile<NumberLineCount, NumberLine>("lines.txt", [n, numbersALine](std::ofstream& out) {
        const std::vector<int> ints = randomInts(n * numbersALine);
        for (unsigned long line = 0; line < n; ++line) {
            if (numbersALine > 0) {
                out << 'n' << line;
            }
            for (std::size_t i = 0; i < numbersALine; ++i) {
                out << ' ' << ints[line * numbersALine + i];
            }
            out << '\n';
        }
    });
}
