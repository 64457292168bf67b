// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// best_day: in a file of "day reading" pairs sorted by day, the day with the
// largest total, and the total.
// usage: best_day FILE
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include <patterns/groupenumerator.hpp>
#include <patterns/maxsearch.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

struct Reading {
    std::string day;
    long long value = 0;
};

// A day, then a whole number.
std::istream& operator>>(std::istream& in, Reading& r)
{
    return readFields(in, r.day, r.value);
}

class Total : public Summation<Reading, long long> {
protected:
    void init() override { *_result = 0; }
    void add(const Reading& e) override { *_result += e.value; }
};

using Day = Group<Reading, std::string>;

// A day's value is its total: a Summation over the walk of its readings.
class LargestTotal : public MaxSearch<Day, long long> {
protected:
    long long func(const Day& day) const override
    {
        auto readings = day.elements(); // a named walk, which the const day hands out
        Total total;
        total.addEnumerator(&readings);
        total.run();
        return total.result();
    }
};

int main(int argc, char* argv[])
{
    return recipe("best_day", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto readings = openFile<SeqInFileEnumerator<Reading>>(args[0]);
        GroupEnumerator days(readings, [](const Reading& r) { return r.day; }); // one group a day
        LargestTotal search;
        search.addEnumerator(&days);
        search.run();
        finish(days, args[0]);
        if (!search.found()) {
            std::cout << "no readings\n";
            return;
        }
        // The day kept carries its key by value: it names the day after the walk.
        std::cout << "largest total " << search.opt() << " on " << search.optElem().key << '\n';
    });
}
