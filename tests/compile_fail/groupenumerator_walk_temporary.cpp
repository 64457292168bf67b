// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Groups within groups walk a named walk of the outer group: the walk that
// elements() returns, taken as a temporary, is refused.
#include <vector>

#include "patterns/groupenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

int main()
{
    const std::vector<int> values{11, 12, 21};
    RangeEnumerator inner(values);
    GroupEnumerator tens(inner, [](const int& e) { return e / 10; });
    tens.first();
    GroupEnumerator within(tens.current().elements());
    within.first();
    return within.end() ? 0 : 1;
}
