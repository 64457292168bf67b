// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// longest_run: the first longest run of equal neighbours in a file of integers,
// and where it starts.
// usage: longest_run FILE
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/groupenumerator.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// A run's value is its length, counted by a walk of its numbers. Greater keeps
// the first of equally long runs.
class LongestRun : public MaxSearch<Group<Numbered<int>, int>, std::size_t> {
protected:
    std::size_t func(const Group<Numbered<int>, int>& run) const override
    {
        auto numbers = run.elements();
        Counting<Numbered<int>> length;
        length.addEnumerator(&numbers);
        length.run();
        return length.result();
    }
};

int main(int argc, char* argv[])
{
    return recipe("longest_run", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto file = openFile<SeqInFileEnumerator<int>>(args[0]);
        NumberedEnumerator numbers(file, 1); // the first number is at position 1
        // Groups by the number itself: its position differs from its neighbour's.
        GroupEnumerator runs(numbers, [](const Numbered<int>& e) { return e.item; });
        LongestRun search;
        search.addEnumerator(&runs);
        search.run();
        finish(runs, args[0]);
        if (!search.found()) {
            std::cout << "no numbers\n";
            return;
        }
        // The run kept names itself after the walk: its key and its first number.
        const Group<Numbered<int>, int> run = search.optElem();
        std::cout << search.opt() << " times " << run.key << " from position " << run.first.position << '\n';
    });
}
