// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/rangeenumerator.hpp"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "support.hpp"

#if LEGHORGASZ_HAVE_STD_VIEWS
#include <ranges>
#endif

namespace {

using Ints = std::vector<int>;

// The forms class template argument deduction picks: a reference over an
// lvalue, the range itself over an rvalue.
static_assert(std::is_same_v<decltype(RangeEnumerator(std::declval<Ints&>())), RangeEnumerator<Ints&>>);
static_assert(std::is_same_v<decltype(RangeEnumerator(std::declval<const Ints&>())), RangeEnumerator<const Ints&>>);
static_assert(std::is_same_v<decltype(RangeEnumerator(std::declval<Ints>())), RangeEnumerator<Ints>>);
static_assert(std::is_base_of_v<Enumerator<int>, RangeEnumerator<Ints&>>);
static_assert(std::is_base_of_v<Enumerator<char>, RangeEnumerator<std::string_view>>);
// Nothing that would dangle: an rvalue reference, a temporary bound to a
// const reference, an initializer_list held apart from its array, a temporary
// that owns its elements converted into a view of them.
static_assert(!EnumerableRange<Ints&&>);
static_assert(!std::is_constructible_v<RangeEnumerator<const Ints&>, Ints&&>);
static_assert(!std::is_constructible_v<RangeEnumerator<std::span<const int>>, Ints&&>);
static_assert(!std::is_constructible_v<RangeEnumerator<std::string_view>, std::string&&>);
static_assert(!std::is_constructible_v<RangeEnumerator<std::span<const int>>, std::array<int, 2>&&>);
// What owns nothing converts as before: a view the caller keeps the elements
// of, an lvalue, a string literal, a pointer.
static_assert(std::is_constructible_v<RangeEnumerator<std::span<const int>>, std::span<int>&&>);
static_assert(std::is_constructible_v<RangeEnumerator<std::span<const int>>, Ints&>);
static_assert(std::is_constructible_v<RangeEnumerator<std::span<const int>>, const Ints&>);
static_assert(std::is_constructible_v<RangeEnumerator<std::string_view>, std::string&>);
static_assert(std::is_constructible_v<RangeEnumerator<std::string_view>, const char (&)[4]>);
static_assert(std::is_constructible_v<RangeEnumerator<std::string_view>, const char*>);
static_assert(!EnumerableRange<std::initializer_list<int>>);
static_assert(EnumerableRange<const std::initializer_list<int>&>);
// Its position may point into the range it holds.
static_assert(!std::is_copy_constructible_v<RangeEnumerator<Ints>>);
static_assert(!std::is_move_constructible_v<RangeEnumerator<Ints>>);

class RangeEnumeratorSizes : public ::testing::TestWithParam<Ints> {};

TEST_P(RangeEnumeratorSizes, EnumeratesEveryElementInOrderAndRestartsOnFirst)
{
    const Ints v = GetParam();
    RangeEnumerator e(v);
    EXPECT_EQ(drain(e), v);
    EXPECT_EQ(drain(e), v);
}

INSTANTIATE_TEST_SUITE_P(ZeroToN, RangeEnumeratorSizes,
                         ::testing::Values(Ints{}, Ints{7}, Ints{7, -1}, Ints{3, 3, 3}, Ints{5, 0, -2, 9, 9, 1, 4}));

TEST(RangeEnumerator, FirstStartsOverInTheMiddleOfAWalk)
{
    const Ints v{1, 2, 3};
    RangeEnumerator e(v);
    e.first();
    e.next();
    EXPECT_EQ(e.current(), 2);
    e.first();
    EXPECT_EQ(e.current(), 1);
}

TEST(RangeEnumerator, RefersToAnLvalueContainerWithoutCopyingIt)
{
    Ints v{1, 2, 3};
    RangeEnumerator e(v);
    v[1] = 20;
    v.push_back(4);
    EXPECT_EQ(drain(e), (Ints{1, 20, 3, 4}));
}

TEST(RangeEnumerator, CurrentIsACopy)
{
    std::vector<std::string> v{"a"};
    RangeEnumerator e(v);
    e.first();
    std::string got = e.current();
    got += "changed";
    EXPECT_EQ(v.front(), "a");
    EXPECT_EQ(e.current(), "a");
}

// A reference into a destroyed temporary would be a use after free, which the
// sanitizer build reports.
TEST(RangeEnumerator, HoldsATemporaryContainer)
{
    RangeEnumerator e(std::vector<std::string>{"long enough to live on the heap", "b"});
    EXPECT_EQ(drain(e), (std::vector<std::string>{"long enough to live on the heap", "b"}));
}

// A temporary of another type that converts into an owning Range is moved
// into the Range the enumerator holds: nothing dangles, so it is not refused.
TEST(RangeEnumerator, HoldsAnOwningRangeConvertedFromATemporary)
{
    static_assert(std::is_constructible_v<RangeEnumerator<Ints>, std::initializer_list<int>&&>);
    RangeEnumerator<Ints> e(std::initializer_list<int>{1, 2});
    EXPECT_EQ(drain(e), (Ints{1, 2}));
}

TEST(RangeEnumerator, WalksArraysStringViewsAndSpans)
{
    int array[] = {4, 5, 6};
    RangeEnumerator overArray(array);
    EXPECT_EQ(drain(overArray), (Ints{4, 5, 6}));

    RangeEnumerator overChars(std::string_view("ab c"));
    EXPECT_EQ(drain(overChars), (std::vector<char>{'a', 'b', ' ', 'c'}));

    std::array<int, 2> storage{8, 9};
    RangeEnumerator overSpan{std::span<int>(storage)};
    EXPECT_EQ(drain(overSpan), (Ints{8, 9}));
}

#if LEGHORGASZ_HAVE_STD_VIEWS
TEST(RangeEnumerator, HoldsAStandardView)
{
    RangeEnumerator oneToAHundred(std::views::iota(1, 101));
    const Ints got = drain(oneToAHundred);
    ASSERT_EQ(got.size(), 100U);
    EXPECT_EQ(got.front(), 1);
    EXPECT_EQ(got.back(), 100);

    const Ints v{1, 2, 3, 4, 5, 6};
    RangeEnumerator evens(v | std::views::filter([](int x) { return x % 2 == 0; }));
    EXPECT_EQ(drain(evens), (Ints{2, 4, 6}));
}

// A filter view finds its begin() once and keeps it. The enumerator asks for
// it when it is made, so an element that turns even afterwards, before the
// first even one, is not seen; asked first at first(), it would be.
TEST(RangeEnumerator, TakesTheBeginOfAViewAtConstruction)
{
    Ints v{1, 2, 3, 4};
    RangeEnumerator evens(v | std::views::filter([](int x) { return x % 2 == 0; }));
    v[0] = 0;
    EXPECT_EQ(drain(evens), (Ints{2, 4}));
    EXPECT_EQ(drain(evens), (Ints{2, 4}));
}
#endif

TEST(RangeEnumerator, ViewsWhatTheCallerKeeps)
{
    const std::string s = "kept";
    RangeEnumerator<std::string_view> overString(s);
    EXPECT_EQ(drain(overString), (std::vector<char>{'k', 'e', 'p', 't'}));

    RangeEnumerator<std::string_view> overLiteral("abc");
    EXPECT_EQ(drain(overLiteral), (std::vector<char>{'a', 'b', 'c'}));

    Ints v{1, 2};
    RangeEnumerator<std::span<const int>> overVector(v);
    RangeEnumerator<std::span<const int>> overSpan{std::span<int>(v)};
    v[1] = 5;
    EXPECT_EQ(drain(overVector), (Ints{1, 5}));
    EXPECT_EQ(drain(overSpan), (Ints{1, 5}));
}

} // namespace
