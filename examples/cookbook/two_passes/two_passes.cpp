// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// two_passes: the mean of the integers in a file, and how many are above it.
// usage: two_passes FILE
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <patterns/counting.hpp>
#include <patterns/rangeenumerator.hpp>
#include <patterns/seqinfileenumerator.hpp>
#include <patterns/summation.hpp>

#include "recipe.hpp"

namespace {
const char* const program = "two_passes";
} // namespace

// Collects the numbers, in order, into the vector it owns.
class ReadAll : public Summation<int, std::vector<int>> {
protected:
    void init() override { _result->clear(); }
    void add(const int& e) override { _result->push_back(e); }
};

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
    if (argc != 2) {
        return usage(program, "FILE");
    }
    const std::string path = argv[1];
    try {
        // The file is read once; first() does not rewind it.
        SeqInFileEnumerator<int> file(path);
        ReadAll read;
        read.addEnumerator(&file);
        read.run();
        if (const int status = checkRead(program, path, file); status != ANSWERED) {
            return status;
        }
        const std::vector<int> numbers = read.result();
        if (numbers.empty()) {
            std::cout << "mean none\n";
            return ANSWERED;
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
        return ANSWERED;
    } catch (SeqInFileEnumerator<int>::Exceptions) {
        return unreadable(program, path);
    } catch (Procedure<int>::Exceptions) {
        return withoutEnumerator(program);
    } catch (const std::bad_alloc&) {
        return outOfMemory(program);
    }
}
