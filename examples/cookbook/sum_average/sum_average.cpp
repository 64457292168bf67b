// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// sum_average: the sum and the average of the numbers in a file.
// usage: sum_average FILE
#include <cmath>
#include <cstddef>
#include <iostream>
#include <new>
#include <string>

#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "sum_average";
} // namespace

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
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        SeqInFileEnumerator<double> numbers(path);
        SumAndCount total;
        total.addEnumerator(&numbers);
        total.run();
        if (const int status = checkRead(program, path, numbers); status != ANSWERED) {
            return status;
        }
        const Total t = total.result();
        if (!std::isfinite(t.sum)) {
            return fail(program, path, "the sum is too large for a double", MALFORMED);
        }
        std::cout << "sum " << decimal(t.sum) << '\n';
        if (t.count == 0) {
            std::cout << "average none\n";
        } else {
            std::cout << "average " << decimal(t.sum / static_cast<double>(t.count)) << '\n';
        }
        return ANSWERED;
    } catch (SeqInFileEnumerator<double>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<double>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
