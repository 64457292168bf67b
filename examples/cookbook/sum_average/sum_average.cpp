// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// sum_average: the sum and the average of the numbers in a file.
// usage: sum_average FILE
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

// What the walk adds up: the sum, and how many numbers made it.
struct Total {
    double sum = 0;
    std::size_t count = 0;
};

class SumAndCount : public Summation<double, Total> {
protected:
    void init() override { *_result = Total{}; }
    void add(const double& e) override
    {
        _result->sum += e;
        ++_result->count;
    }
};

int main(int argc, char* argv[])
{
    return recipe("sum_average", "FILE", argc, argv, [](const std::vector<std::string>& args) {
        auto numbers = openFile<SeqInFileEnumerator<double>>(args[0]);
        SumAndCount total;
        total.addEnumerator(&numbers);
        total.run();
        finish(numbers, args[0]);
        const Total t = total.result();
        if (!std::isfinite(t.sum)) {
            throw Failure{args[0], "the sum is too large for a double", MALFORMED};
        }
        std::cout << "sum " << decimal(t.sum) << '\n';
        if (t.count == 0) {
            std::cout << "average none\n";
        } else {
            std::cout << "average " << decimal(t.sum / static_cast<double>(t.count)) << '\n';
        }
    });
}
