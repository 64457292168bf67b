// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A rule by key that returns a view of the element, or a pointer to its
// characters, would leave the adapter comparing keys into elements it no
// longer holds: refused.
#include <string>
#include <string_view>
#include <vector>

#include "patterns/groupenumerator.hpp"
#include "patterns/rangeenumerator.hpp"

struct Reading {
    std::string day;
    int value = 0;
};

int main()
{
    const std::vector<Reading> readings{{"mon", 1}, {"mon", 2}};
    RangeEnumerator inner(readings);
#ifdef CHARACTER_POINTER
    GroupEnumerator days(inner, [](const Reading& r) { return r.day.c_str(); });
#else
    GroupEnumerator days(inner, [](const Reading& r) { return std::string_view(r.day); });
#endif
    days.first();
    return days.end() ? 0 : 1;
}
