// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A GroupEnumerator refers to its inner enumerator, so a temporary one, which
// dies at the end of the full-expression, is refused, with a rule or without.
#include <vector>

#include "patterns/groupenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

int main()
{
#ifdef WITH_A_RULE
    GroupEnumerator groups(RangeEnumerator(std::vector<int>{1, 2}), [](const int& e) { return e / 10; });
#else
    GroupEnumerator groups(RangeEnumerator(std::vector<int>{1, 2}));
#endif
    groups.first();
    return groups.end() ? 0 : 1;
}
