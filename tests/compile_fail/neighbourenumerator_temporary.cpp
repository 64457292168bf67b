// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A NeighbourEnumerator refers to its inner enumerator, so a temporary one,
// which dies at the end of the full-expression, is refused.
#include <vector>

#include "patterns/neighbourenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

int main()
{
    NeighbourEnumerator pairs(RangeEnumerator(std::vector<int>{1, 2}));
    pairs.first();
    return pairs.end() ? 0 : 1;
}
