// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A NumberedEnumerator refers to its inner enumerator, so a temporary one,
// which dies at the end of the full-expression, is refused.
#include <vector>

#include "patterns/numberedenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

int main()
{
    NumberedEnumerator numbered(RangeEnumerator(std::vector<int>{1, 2}), 1);
    numbered.first();
    return numbered.end() ? 0 : 1;
}
