// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// runs: how many runs of two or more equal neighbours a file of integers holds.
// usage: runs FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/groupenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>

#include "recipe.hpp"

// A run is a group of equal neighbours; cond() walks it to count its numbers.
class LongRuns : public Counting<Group<int>> {
protected:
    bool cond(const Group<int>& run) const override
    {
        auto numbers = run.elements();
        Counting<int> length;
        length.addEnumerator(&numbers);
        length.run();
        return length.result() >= 2;
    }
};

int main(int argc, char* argv[])
{
    return recipe("runs", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto numbers = openFile<SeqInFileEnumerator<int>>(args[0]);
        GroupEnumerator runs(numbers); // groups of equal numbers
        LongRuns longRuns;
        longRuns.addEnumerator(&runs);
        longRuns.run();
        finish(runs, args[0]);
        std::cout << "runs of two or more " << longRuns.result() << '\n';
    });
}
