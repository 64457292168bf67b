// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A string_view of a temporary string, the argument in braces: the view would
// outlive the string as it would without them.
#include <string>
#include <string_view>

#include "patterns/rangeenumerator.hpp"

int main()
{
    RangeEnumerator<std::string_view> e({std::string(41, 'x')});
}
