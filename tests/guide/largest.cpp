// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <iostream>
#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>

// Prints the largest integer in numbers.txt by running a maximum search in which every element is
// its own value.
class Largest : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
};

int main()
try {
    SeqInFileEnumerator<int> numbers("numbers.txt");
    Largest search;
    search.addEnumerator(&numbers);
    search.run();
    // Checked before printing, since a walk that stopped early knows only the maximum of the items
    // before the stop.
    if (numbers.endedBy() != EndedBy::END_OF_INPUT) { // "3 17 x 99" stops at x
        std::cerr << "numbers.txt: not read to its end\n";
        return 1;
    }
    if (search.found()) {
        std::cout << search.opt() << '\n';
    }
    return 0;
} catch (SeqInFileEnumerator<int>::Exceptions) { // OPEN_ERROR: errno says why
    std::cerr << "numbers.txt: cannot be opened\n";
    return 2;
}
