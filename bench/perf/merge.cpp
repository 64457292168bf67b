// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting over a MergeEnumerator, for bench/perf.py: the fixed int workload
// cut in two halves, each sorted, merged, and the elements of the first
// counted. Per element of the two inputs.
#include <algorithm>
#include <vector>

#include "bench/perf/driver.hpp"
#include "patterns/mergeenumerator.hpp"

namespace {
class FromFirst : public Counting<Merged<int>> {
public:
    long long answer() const { return static_cast<long long>(result()); }

protected:
    bool cond(const Merged<int>& e) const override { return e.side != MergeSide::SECOND; }
};
} // namespace

int main(int argc, char** argv)
{
    return overInts(argc, argv, [](const std::vector<int>& ints) {
        const auto half = ints.begin() + static_cast<std::ptrdiff_t>(ints.size() / 2);
        std::vector<int> first(ints.begin(), half);
        std::vector<int> second(half, ints.end());
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        RangeEnumerator a(first);
        RangeEnumerator b(second);
        try {
            MergeEnumerator merged(a, b);
            return walk<FromFirst, Merged<int>>(merged);
        } catch (MergeEnumerator<int>::Exceptions) {
            return 2;
        }
    });
}
