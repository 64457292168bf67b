// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with every member instantiated, and what it
// hands out is an aggregate the patterns can keep.
#include "patterns/mergeenumerator.hpp"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "patterns/rangeenumerator.hpp"

static_assert(std::is_aggregate_v<Merged<int>>);
static_assert(std::copyable<Merged<std::string>> && std::default_initializable<Merged<int>>);
static_assert(std::derived_from<MergeEnumerator<int>, Enumerator<Merged<int>>>);
static_assert(!std::copy_constructible<MergeEnumerator<int>>);
static_assert(std::constructible_from<MergeEnumerator<int>, Enumerator<int>&, Enumerator<int>&>);
static_assert(!std::constructible_from<MergeEnumerator<int>, Enumerator<int>&&, Enumerator<int>&>);
static_assert(!std::constructible_from<MergeEnumerator<int>, Enumerator<int>&, Enumerator<int>&&>);
static_assert(!std::constructible_from<MergeEnumerator<int>, Enumerator<int>&&, Enumerator<int>&&>);

// A comparator is a function object, a lambda too; never a pointer, which
// would be default-constructed null.
namespace check {
[[maybe_unused]] auto descending = [](int a, int b) { return a > b; };
} // namespace check
static_assert(MergeOrder<std::less<int>, int> && MergeOrder<decltype(check::descending), int>);
static_assert(!MergeOrder<bool (*)(const int&, const int&), int>);

template class MergeEnumerator<int>;
template class MergeEnumerator<std::string, std::greater<std::string>>;

static_assert([] {
    Merged<int> m;
    return m.side == MergeSide::FIRST && m.first == 0 && m.second == 0;
}());

// The Item is deduced from enumerators of a derived type.
namespace check {
[[maybe_unused]] void deduce(const std::vector<int>& values)
{
    RangeEnumerator a(values);
    RangeEnumerator b(values);
    MergeEnumerator both(a, b);
    static_assert(std::is_same_v<decltype(both), MergeEnumerator<int, std::less<int>>>);
}
} // namespace check
