// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A MergeEnumerator refers to both its inputs, so a temporary one, which dies
// at the end of the full-expression, is refused, first, second or both.
#include <vector>

#include "patterns/mergeenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

int main()
{
    const std::vector<int> values{1, 2};
    RangeEnumerator named(values);
#if defined(FIRST_TEMPORARY)
    MergeEnumerator merged(RangeEnumerator(std::vector<int>{1, 2}), named);
#elif defined(SECOND_TEMPORARY)
    MergeEnumerator merged(named, RangeEnumerator(std::vector<int>{1, 2}));
#else
    MergeEnumerator merged(RangeEnumerator(std::vector<int>{1, 2}), RangeEnumerator(std::vector<int>{3}));
#endif
    merged.first();
    return merged.end() ? 0 : 1;
}
