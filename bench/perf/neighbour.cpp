// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Counting over a NeighbourEnumerator over the fixed int workload, for
// bench/perf.py: how many are lower than the one before.
#include <vector>

#include "bench/perf/driver.hpp"
#include "patterns/neighbourenumerator.hpp"

namespace {
class Drops : public Counting<Neighbours<int>> {
public:
    long long answer() const { return static_cast<long long>(result()); }

protected:
    bool cond(const Neighbours<int>& e) const override { return e.item < e.previous; }
};
} // namespace

int main(int argc, char** argv)
{
    return overInts(argc, argv, [](const std::vector<int>& ints) {
        RangeEnumerator inner(ints);
        NeighbourEnumerator pairs(inner);
        return walk<Drops, Neighbours<int>>(pairs);
    });
}
