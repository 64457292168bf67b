// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A span of a vector returned by value: the span would outlive the vector it
// views, which dies at the end of the declaration.
#include <span>
#include <string>
#include <vector>

#include "patterns/rangeenumerator.hpp"

std::vector<std::string> names()
{
    return {"a", "b"};
}

int main()
{
    RangeEnumerator<std::span<const std::string>> e(names());
}
