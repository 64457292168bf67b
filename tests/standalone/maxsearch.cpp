// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and its concepts give the right answers with
// nothing else included.
#include "patterns/maxsearch.hpp"

namespace {
struct Opaque {};
struct NotCopyable {
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
    NotCopyable& operator=(const NotCopyable&) = delete;
};
class Largest : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
};
[[maybe_unused]] int use()
{
    Largest l;
    l.run();
    return l.opt() + l.optElem();
}
} // namespace

static_assert(GreaterComparable<int>);
static_assert(!GreaterComparable<Opaque>);
static_assert(ComparatorFor<Greater<int>, int>);
static_assert(!ComparatorFor<Greater<int>, Opaque>);
static_assert(SearchItem<int>);
static_assert(!SearchItem<NotCopyable>);
