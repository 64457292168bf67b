// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a search can be derived from it and run
// (this translation unit is compiled, never run).
#include "patterns/linearsearch.hpp"

namespace {
class Zero : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e == 0; }
};
[[maybe_unused]] int use()
{
    Zero z;
    z.run();
    return z.found() ? z.elem() : -1;
}
} // namespace

namespace check {
struct NotCopyable {
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};
// Copy-constructible but not assignable, like a map's pair<const Key, T>.
struct NotAssignable {
    const int key = 0;
};
} // namespace check

static_assert(MatchItem<int>);
static_assert(MatchItem<check::NotAssignable>);
static_assert(!MatchItem<check::NotCopyable>);
