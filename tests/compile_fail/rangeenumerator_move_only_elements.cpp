// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A range enumerator over elements it cannot hand out copies of. (Named
// explicitly: when the type is deduced, Clang does not name the concept.)
#include <memory>
#include <vector>

#include "patterns/rangeenumerator.hpp"

int main()
{
    std::vector<std::unique_ptr<int>> owners;
    RangeEnumerator<std::vector<std::unique_ptr<int>>&> e(owners);
}
