// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Collecting over the fixed int workload, for bench/perf.py: the even ones,
// pushed back into the vector it owns.
#include <cstddef>

#include "bench/perf/driver.hpp"
#include "patterns/collecting.hpp"

namespace {
class EvenCollect : public Collecting<int> {
public:
    long long answer() const { return static_cast<long long>(collected().size()); }

protected:
    bool cond(const int& e) const override { return e % 2 == 0; }
};
} // namespace

int main(int argc, char** argv)
{
    return walkInts<EvenCollect>(argc, argv);
}
