// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and its concept gives the right answers with
// nothing else included.
#include "patterns/rangeenumerator.hpp"

namespace check {
struct NotARange {};
} // namespace check

static_assert(EnumerableRange<int (&)[3]>);
static_assert(EnumerableRange<const int (&)[3]>);
static_assert(!EnumerableRange<int[3]>);
static_assert(!EnumerableRange<check::NotARange>);

namespace {
[[maybe_unused]] int use()
{
    int values[] = {1, 2, 3};
    RangeEnumerator e(values);
    e.first();
    return e.end() ? 0 : e.current();
}
} // namespace
