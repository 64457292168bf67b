// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A MergeEnumerator default-constructs its comparator: a function pointer
// would be null, and every comparison a call through it, so it is refused.
#include <vector>

#include "patterns/mergeenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

bool before(const int& a, const int& b)
{
    return a < b;
}

int main()
{
    const std::vector<int> a{1, 3};
    const std::vector<int> b{2, 3};
    RangeEnumerator first(a);
    RangeEnumerator second(b);
    MergeEnumerator<int, decltype(&before)> merged(first, second);
    merged.first();
    return merged.end() ? 0 : 1;
}
