// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// numstat: reads a file of whitespace-separated integers and prints how many
// there are, how many are even, the first negative one and the smallest.
// usage: numstat FILE
// Exit status: 0 printed, 1 the file holds no number, 2 it could not be read
// to its end (missing, unreadable, or not all integers).

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <new>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/enumeratorrange.hpp>
#include <patterns/linearsearch.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

class Evens : public Counting<int> {
protected:
    bool cond(const int& e) const override { return e % 2 == 0; }
};

class FirstNegative : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};

// std::less makes the maximum search find the first minimum.
class Smallest : public MaxSearch<int, int, std::less<int>> {
protected:
    int func(const int& e) const override { return e; }
};

namespace {

// Says why path could not be opened or read, from errno; returns the status.
// ENOMEM is memory running out, not the file.
int unreadable(const char* path)
{
    if (errno == ENOMEM) {
        std::cerr << "numstat: out of memory\n";
    } else {
        std::cerr << "numstat: " << path << ": " << std::strerror(errno) << '\n';
    }
    return 2;
}

} // namespace

// run() throws MISSING_ENUMERATOR only without an enumerator, and each has one.
int main(int argc, char* argv[]) // NOLINT(bugprone-exception-escape)
{
    if (argc != 2) {
        std::cerr << "usage: numstat FILE\n";
        return 2;
    }
    const char* const path = argv[1];
    try {
        // The file is read once, into memory, through the range view of its
        // enumerator; the patterns then walk the vector as often as they like.
        SeqInFileEnumerator<int> file(path);
        std::vector<int> numbers;
        std::ranges::copy(EnumeratorRange(file), std::back_inserter(numbers));
        // A bad_alloc inside the file stream's own extraction ends the walk as
        // a read error.
        if (file.readError()) {
            return unreadable(path);
        }
        if (file.formatError()) {
            std::cerr << "numstat: " << path << ": not an integer after " << numbers.size() << " numbers\n";
            return 2;
        }
        if (numbers.empty()) {
            std::cerr << "numstat: " << path << ": no numbers\n";
            return 1;
        }

        RangeEnumerator walk(numbers);
        Counting<int> all;
        all.addEnumerator(&walk);
        all.run();
        Evens evens;
        evens.addEnumerator(&walk);
        evens.run();
        FirstNegative negative;
        negative.addEnumerator(&walk);
        negative.run();
        Smallest smallest;
        smallest.addEnumerator(&walk);
        smallest.run();

        std::cout << "numbers " << all.result() << '\n' << "even " << evens.result() << '\n';
        if (negative.found()) {
            std::cout << "first negative " << negative.elem() << '\n';
        } else {
            std::cout << "first negative none\n";
        }
        std::cout << "smallest " << smallest.opt() << '\n';
        return 0;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(path);
    } catch (const std::bad_alloc&) {
        std::cerr << "numstat: out of memory\n";
        return 2;
    }
}
