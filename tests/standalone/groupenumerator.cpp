// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles with every member instantiated, a group is a
// value the patterns can keep, and each rule deduces the types it should.
#include "patterns/groupenumerator.hpp"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "patterns/rangeenumerator.hpp"

namespace check {
struct Reading {
    std::string day;
    int value = 0;
};
struct NoDefault {
    explicit NoDefault(int /*v*/) {}
};
} // namespace check

static_assert(std::copyable<Group<int>> && std::default_initializable<Group<int>>);
static_assert(std::copyable<Group<check::Reading, std::string>>);
static_assert(!std::default_initializable<Group<check::NoDefault>>);
static_assert(std::derived_from<Group<int>::Elements, Enumerator<int>>);
static_assert(std::derived_from<GroupEnumerator<int>, Enumerator<Group<int>>>);
static_assert(!std::copy_constructible<GroupEnumerator<int>>);
static_assert(std::constructible_from<GroupEnumerator<int>, Enumerator<int>&>);
static_assert(!std::constructible_from<GroupEnumerator<int>, Enumerator<int>&&>);
// Equal values need ==; a rule by relation does not.
static_assert(!std::constructible_from<GroupEnumerator<check::Reading>, Enumerator<check::Reading>&>);
static_assert(GroupKeyRule<int (*)(const int&), int> && !GroupRelationRule<int (*)(const int&), int>);
static_assert(GroupRelationRule<std::greater<int>, int> && !GroupKeyRule<std::greater<int>, int>);

// A rule by key may not return a view of its element; a view as an Item is
// grouped as any Item, its key a copy of it.
static_assert(GroupKeyView<std::string_view> && GroupKeyView<const char*> && GroupKeyView<char*>);
static_assert(!GroupKeyView<std::string> && !GroupKeyView<int> && !GroupKeyView<const int*>);
static_assert(!std::constructible_from<GroupEnumerator<check::Reading, std::string_view>, Enumerator<check::Reading>&,
                                       std::string_view (*)(const check::Reading&)>);
static_assert(std::constructible_from<GroupEnumerator<std::string_view>, Enumerator<std::string_view>&>);

template class GroupEnumerator<int>;
template class Group<int>::Elements;

namespace check {
[[maybe_unused]] void deduce(const std::vector<int>& values, const std::vector<Reading>& records)
{
    RangeEnumerator ints(values);
    RangeEnumerator readings(records);
    GroupEnumerator equal(ints);
    static_assert(std::is_same_v<decltype(equal), GroupEnumerator<int, int>>);
    GroupEnumerator sign(ints, [](const int& e) { return e > 0; });
    static_assert(std::is_same_v<decltype(sign), GroupEnumerator<int, bool>>);
    GroupEnumerator tens(ints, [](int e) { return e / 10; });
    static_assert(std::is_same_v<decltype(tens), GroupEnumerator<int, int>>);
    GroupEnumerator decreasing(ints, std::greater<int>());
    static_assert(std::is_same_v<decltype(decreasing), GroupEnumerator<int, int>>);
    GroupEnumerator days(readings, [](const Reading& r) -> const std::string& { return r.day; });
    static_assert(std::is_same_v<decltype(days), GroupEnumerator<Reading, std::string>>);
    GroupEnumerator rising(readings, [](const Reading& a, const Reading& b) { return a.value < b.value; });
    static_assert(std::is_same_v<decltype(rising), GroupEnumerator<Reading, Reading>>);
    // A group's walk is an enumerator that another GroupEnumerator walks.
    auto within = Group<Reading, std::string>().elements();
    GroupEnumerator inner(within, [](const Reading& r) { return r.value; });
    static_assert(std::is_same_v<decltype(inner), GroupEnumerator<Reading, int>>);
}
} // namespace check
