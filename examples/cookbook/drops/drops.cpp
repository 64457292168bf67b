// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// drops: how many readings of a file are lower than the one before, and
// where the first of them stands, counted from 1.
// usage: drops FILE
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/neighbourenumerator.hpp>
#include <patterns/numberedenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

// Both figures of the one walk a file allows, in one result.
struct Drops {
    std::size_t count = 0;
    std::size_t first = 0; // the position of the first drop, 0 for none
};

using Pair = Numbered<Neighbours<int>>;

class CountDrops : public Summation<Pair, Drops> {
protected:
    void init() override { *_result = Drops{}; }
    bool cond(const Pair& e) const override { return e.item.item < e.item.previous; }
    void add(const Pair& e) override
    {
        if (_result->count == 0) {
            _result->first = e.position;
        }
        ++_result->count;
    }
};

int main(int argc, char* argv[])
{
    return recipe("drops", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto readings = openFile<SeqInFileEnumerator<int>>(args[0]);
        NeighbourEnumerator pairs(readings); // (previous, item): one pair fewer than readings
        // The first pair holds readings 1 and 2: numbered from 2, a pair is
        // numbered as its later reading, item.
        NumberedEnumerator numbered(pairs, 2);
        CountDrops drops;
        drops.addEnumerator(&numbered);
        drops.run();
        finish(numbered, args[0]);
        const Drops d = drops.result();
        std::cout << "lower than the one before " << d.count << '\n';
        if (d.count > 0) {
            std::cout << "the first is reading " << d.first << '\n';
        }
    });
}
