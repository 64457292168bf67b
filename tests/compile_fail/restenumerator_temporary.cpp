// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A RestEnumerator refers to its inner enumerator, so a temporary one, which
// dies at the end of the full-expression, is refused.
#include <vector>

#include "patterns/rangeenumerator.hpp"
#include "patterns/restenumerator.hpp"

int main()
{
    RestEnumerator<int> rest(RangeEnumerator(std::vector<int>{1, 2}), 1);
    rest.first();
    return rest.end() ? 0 : 1;
}
