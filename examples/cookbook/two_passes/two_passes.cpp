// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// two_passes: the mean of the integers in a file, and how many are above it.
// usage: two_passes FILE
#include <iostream>
#include <string>
#include <vector>

#include <patterns/collecting.hpp>
#include <patterns/counting.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

class Sum : public Summation<int, long long> {
protected:
    void init() override { *_result = 0; }
    void add(const int& e) override { *_result += e; }
};

// Counts the numbers above the mean sum / count. It compares e * count with
// the sum, in integers: the mean as a double is rounded, and a number just
// below a large mean could compare as equal to it.
class Above : public Counting<int> {
public:
    Above(long long sum, long long count) : _sum(sum), _count(count) {}

protected:
    bool cond(const int& e) const override { return e * _count > _sum; }

private:
    long long _sum;
    long long _count;
};

int main(int argc, char* argv[])
{
    return recipe("two_passes", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        // The file is read once, into a vector; first() does not rewind it.
        auto file = openFile<SeqInFileEnumerator<int>>(args[0]);
        Collecting<int> read;
        read.addEnumerator(&file);
        read.run();
        finish(file, args[0]);
        const std::vector<int>& numbers = read.collected(); // no copy
        if (numbers.empty()) {
            std::cout << "mean none\n";
            return;
        }
        // The vector is walked twice: first() starts a RangeEnumerator over.
        RangeEnumerator walk(numbers);
        Sum sum;
        sum.addEnumerator(&walk);
        sum.run();
        const auto count = static_cast<long long>(numbers.size());
        Above above(sum.result(), count);
        above.addEnumerator(&walk);
        above.run();
        std::cout << "mean " << decimal(static_cast<double>(sum.result()) / static_cast<double>(count)) << '\n';
        std::cout << "above the mean " << above.result() << '\n';
    });
}
