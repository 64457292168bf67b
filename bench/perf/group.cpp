// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting over a GroupEnumerator over the fixed int workload, for
// bench/perf.py: the strictly decreasing stretches (about 1.7 elements each)
// of two or more, each walked to its end in cond() by a loop of its own (a
// Counting there would add an allocation a group: its result object).
#include <functional>
#include <vector>

#include "bench/perf/driver.hpp"
#include "patterns/groupenumerator.hpp"

namespace {
class LongStretches : public Counting<Group<int>> {
public:
    long long answer() const { return static_cast<long long>(result()); }

protected:
    bool cond(const Group<int>& e) const override
    {
        auto elements = e.elements();
        int length = 0;
        for (elements.first(); !elements.end(); elements.next()) {
            ++length;
        }
        return length >= 2;
    }
};
} // namespace

int main(int argc, char** argv)
{
    return overInts(argc, argv, [](const std::vector<int>& ints) {
        RangeEnumerator inner(ints);
        GroupEnumerator stretches(inner, std::greater<int>());
        return walk<LongStretches, Group<int>>(stretches);
    });
}
