// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// next() changes the enumerator: called through a const reference it does not
// compile, as an empty const next() would let it (and then do nothing).
#include <vector>

#include "patterns/rangeenumerator.hpp"

int main()
{
    std::vector<int> numbers{1, 2};
    RangeEnumerator walk(numbers);
    const Enumerator<int>& e = walk;
    e.next();
    return e.end() ? 0 : 1;
}
