// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// number_lines: the name whose line holds the most numbers above 10, from
// lines "name n1 n2 ...".
// usage: number_lines FILE
#include <cstddef>
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// One line: a name, then any number of whole numbers.
struct Line {
    std::string name;
    std::vector<int> numbers;
};

// Blank lines are read past; a word after the name that is not a whole
// number is malformed.
std::istream& operator>>(std::istream& in, Line& l)
{
    return readNumberLine(in, l.name, l.numbers);
}

class AboveTen : public Counting<int> {
protected:
    bool cond(const int& e) const override { return e > 10; }
};

// The first line with the most numbers above 10: a line's value is a count
// over its numbers.
class MostAboveTen : public MaxSearch<Line, std::size_t> {
protected:
    std::size_t func(const Line& e) const override
    {
        RangeEnumerator numbers(e.numbers);
        AboveTen above;
        above.addEnumerator(&numbers);
        above.run();
        return above.result();
    }
};

int main(int argc, char* argv[])
{
    return recipe("number_lines", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto lines = openFile<SeqInFileEnumerator<Line>>(args[0]);
        MostAboveTen most;
        most.addEnumerator(&lines);
        most.run();
        finish(lines, args[0]);
        if (most.found()) {
            std::cout << most.optElem().name << ' ' << most.opt() << '\n';
        } else {
            std::cout << "no lines\n";
        }
    });
}
