// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// falling: the first longest strictly decreasing stretch of a file of
// integers, and the position, counted from 1, where it starts.
// usage: falling FILE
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

using Stretch = Group<Numbered<int>>;

// A stretch's value is its length, counted by a walk of its numbers.
class Longest : public MaxSearch<Stretch, std::size_t> {
protected:
    std::size_t func(const Stretch& stretch) const override
    {
        auto numbers = stretch.elements();
        Counting<Numbered<int>> length;
        length.addEnumerator(&numbers);
        length.run();
        return length.result();
    }
};

int main(int argc, char* argv[])
{
    return recipe("falling", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto file = openFile<SeqInFileEnumerator<int>>(args[0]);
        NumberedEnumerator numbers(file, 1); // under the groups: each first number carries its position
        // A number stays in the stretch while it is less than the one before it.
        GroupEnumerator stretches(numbers, [](const Numbered<int>& previous, const Numbered<int>& next) {
            return next.item < previous.item;
        });
        Longest search;
        search.addEnumerator(&stretches);
        search.run();
        finish(stretches, args[0]);
        if (!search.found()) {
            std::cout << "no numbers\n";
            return;
        }
        std::cout << "longest falling stretch " << search.opt() << " from position " << search.optElem().first.position
                  << '\n';
    });
}
