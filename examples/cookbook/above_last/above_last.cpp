// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// above_last: how many numbers of a file are above its last number.
// usage: above_last FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/collecting.hpp>
#include <patterns/counting.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

class Above : public Counting<int> {
public:
    explicit Above(int limit) : _limit(limit) {}

protected:
    bool cond(const int& e) const override { return e > _limit; }

private:
    int _limit;
};

int main(int argc, char* argv[])
{
    return recipe("above_last", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        // The last number is known only at the end: collect, then walk again.
        auto file = openFile<SeqInFileEnumerator<int>>(args[0]);
        Collecting<int> numbers;
        numbers.addEnumerator(&file);
        numbers.run();
        finish(file, args[0]);
        if (numbers.collected().empty()) {
            std::cout << "no numbers\n";
            return;
        }
        const int last = numbers.collected().back();
        RangeEnumerator again(numbers.collected()); // the vector itself, no copy
        Above above(last);
        above.addEnumerator(&again);
        above.run();
        std::cout << "last " << last << '\n';
        std::cout << "above it " << above.result() << '\n';
    });
}
