// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// positions: the warmest day of a file of daily temperatures, counted from 1,
// and the first and the last of equally warm days.
// usage: positions FILE
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/collecting.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// The warmest of the numbered days: a day's value is its temperature. With
// Greater the first of equally warm days wins, with std::greater_equal the last.
template <typename Compare>
class Warmest : public MaxSearch<Numbered<int>, int, Compare> {
protected:
    int func(const Numbered<int>& e) const override { return e.item; }
};

int main(int argc, char* argv[])
{
    return recipe("positions", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        // Two searches, so the file is read once, into a vector.
        auto file = openFile<SeqInFileEnumerator<int>>(args[0]);
        Collecting<int> read;
        read.addEnumerator(&file);
        read.run();
        finish(file, args[0]);
        RangeEnumerator inOrder(read.collected());
        NumberedEnumerator days(inOrder, 1); // the first day is day 1
        Warmest<Greater<int>> first;
        first.addEnumerator(&days);
        first.run();
        Warmest<std::greater_equal<int>> last;
        last.addEnumerator(&days); // its first() numbers the days from 1 again
        last.run();
        if (!first.found()) {
            std::cout << "warmest none\n";
            return;
        }
        std::cout << "warmest " << first.opt() << '\n';
        std::cout << "first on day " << first.optElem().position << '\n';
        std::cout << "last on day " << last.optElem().position << '\n';
    });
}
