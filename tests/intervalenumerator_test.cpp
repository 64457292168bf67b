// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/intervalenumerator.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/summation.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

// Class template argument deduction takes Item from the two bounds, which
// must agree: a mixed pair such as (0, 10u) is refused, not converted.
// (clang-format 14 mangles requires-expressions.)
// clang-format off
template <typename M, typename N>
concept Deducible = requires(M m, N n) { IntervalEnumerator(m, n); };
// clang-format on

static_assert(std::is_same_v<decltype(IntervalEnumerator(1, 100)), IntervalEnumerator<int>>);
// Two char bounds stay char; they are not promoted to int.
static_assert(std::is_same_v<decltype(IntervalEnumerator('a', 'z')), IntervalEnumerator<char>>);
static_assert(std::is_same_v<decltype(IntervalEnumerator(std::uint64_t{0}, std::uint64_t{1})),
                             IntervalEnumerator<std::uint64_t>>);
static_assert(Deducible<int, int>);
// The bounds deduce different types for the one parameter, so there is no common Item.
static_assert(!Deducible<int, unsigned>);
// For bool and double the two bounds do agree, so here it is the item type itself that is refused.
// The check gives false instead of a compile error.
static_assert(!Deducible<bool, bool>);
static_assert(!Deducible<double, double>);
// The patterns take an enumerator by its address, as in addEnumerator(&e) below, which needs this
// base.
static_assert(std::is_base_of_v<Enumerator<int>, IntervalEnumerator<int>>);
static_assert(std::is_copy_constructible_v<IntervalEnumerator<int>>);
static_assert(std::is_copy_assignable_v<IntervalEnumerator<int>>);

// Every element from first() to end(), but no more than limit of them: an
// enumerator that stepped past the greatest value of its type would wrap
// around and never end, and drain() would never return.
template <typename Item>
std::vector<Item> walkAtMost(Enumerator<Item>& en, std::size_t limit)
{
    std::vector<Item> out;
    // Callers pass one more than the length they expect: for three elements the limit is 4, so an
    // enumerator that runs on returns a fourth element and the comparison fails instead of
    // hanging.
    for (en.first(); !en.end() && out.size() < limit; en.next()) {
        out.push_back(en.current());
    }
    return out;
}

// Both bounds are included: upTo(1, 100) has 100 elements. A to below from - 1 would make the
// count negative, and the cast would turn it into a huge size.
Ints upTo(int from, int to)
{
    Ints out(static_cast<std::size_t>(to - from + 1));
    std::iota(out.begin(), out.end(), from);
    return out;
}

// An interval with both bounds included and the elements it must yield in walking order; expected
// is empty when m is greater than n.
struct IntervalCase {
    const char* name;
    int m;
    int n;
    Ints expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntervalCase.
void PrintTo(const IntervalCase& c, std::ostream* os)
{
    *os << c.name << " [" << c.m << ".." << c.n << "]";
}

class IntervalSizes : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalSizes, StandsOnMFromTheStartAndYieldsMToNOnEveryWalk)
{
    const IntervalCase& c = GetParam();
    IntervalEnumerator e(c.m, c.n);
    // No first() has been called yet: the constructor alone must put the enumerator on m, or at
    // the end for an empty interval.
    EXPECT_EQ(e.end(), c.expected.empty());
    if (!e.end()) {
        EXPECT_EQ(e.current(), c.m);
    }
    EXPECT_EQ(walkAtMost(e, c.expected.size() + 1), c.expected);
    // The second walk starts from an enumerator that stands at its end, so it passes only if
    // first() goes back to m.
    EXPECT_EQ(walkAtMost(e, c.expected.size() + 1), c.expected);

    // Counting without a cond() of its own counts every element, so its result is the length of
    // the interval.
    Counting<int> count;
    count.addEnumerator(&e);
    count.run();
    EXPECT_EQ(count.result(), c.expected.size());
}

// The sizes run from none to a hundred, with bounds that miss each other by one or by far, and
// with walks that reach or cross zero.
INSTANTIATE_TEST_SUITE_P(ZeroToN, IntervalSizes,
                         ::testing::Values(IntervalCase{"EmptyByOne", 1, 0, {}},
                                           IntervalCase{"EmptyFarApart", 10, -10, {}}, IntervalCase{"One", 7, 7, {7}},
                                           IntervalCase{"Two", -1, 0, {-1, 0}},
                                           IntervalCase{"Three", -1, 1, {-1, 0, 1}},
                                           IntervalCase{"Hundred", 1, 100, upTo(1, 100)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntervalEnumerator, FirstStartsOverMidWalkAndAfterTheEnd)
{
    IntervalEnumerator e(1, 3);
    e.first();
    e.next();
    EXPECT_EQ(e.current(), 2);
    e.first();
    EXPECT_EQ(e.current(), 1);
    // From 1, three steps go to 2, to 3 and then past the last element to the end.
    e.next();
    e.next();
    e.next();
    ASSERT_TRUE(e.end());
    e.first();
    ASSERT_FALSE(e.end());
    EXPECT_EQ(e.current(), 1);
}

TEST(IntervalEnumerator, NextAtTheEndLeavesItThere)
{
    IntervalEnumerator e(5, 5);
    e.first();
    // The first step leaves 5, the only element, and reaches the end; the second must change
    // nothing.
    e.next();
    e.next();
    EXPECT_TRUE(e.end());
    // Empty with m at the greatest int: a next() that added one without looking at the end first
    // would overflow.
    IntervalEnumerator empty(INT_MAX, INT_MIN);
    empty.first();
    empty.next();
    EXPECT_TRUE(empty.end());
}

TEST(IntervalEnumerator, ACopyWalksOnFromWhereTheOriginalStoodOnItsOwn)
{
    IntervalEnumerator e(1, 4);
    e.first();
    e.next();
    // The copy takes over the position, 2, as well as the bounds. After that the original moves to
    // 3 and the copy to 4, neither disturbing the other.
    IntervalEnumerator copy = e;
    e.next();
    EXPECT_EQ(copy.current(), 2);
    copy.next();
    copy.next();
    EXPECT_EQ(copy.current(), 4);
    EXPECT_EQ(e.current(), 3);
    // Assignment replaces bounds and position together, so nothing of 1..4 remains.
    copy = IntervalEnumerator(7, 8);
    EXPECT_EQ(drain(copy), (Ints{7, 8}));
}

TEST(IntervalEnumerator, WalksTheLetters)
{
    IntervalEnumerator letters('a', 'z');
    const std::vector<char> got = drain(letters);
    EXPECT_EQ(std::string(got.begin(), got.end()), "abcdefghijklmnopqrstuvwxyz");
}

// The sum is set to 0 in init(), not in a constructor, so that each run starts over.
class Total : public Summation<std::int64_t, std::int64_t> {
protected:
    void init() override { *_result = 0; }
    void add(const std::int64_t& e) override { *_result += e; }
};

TEST(IntervalEnumerator, ASummationAddsTheIntervalUp)
{
    IntervalEnumerator<std::int64_t> e(1, 100);
    Total total;
    total.addEnumerator(&e);
    total.run();
    EXPECT_EQ(total.result(), 5050);
    // A second run that kept the old sum would give 10100.
    total.run();
    EXPECT_EQ(total.result(), 5050);
}

template <typename T>
class IntervalAtTheEndsOfTheType : public ::testing::Test {
};

using EveryKind = ::testing::Types<int, unsigned, std::int64_t, std::uint64_t, short, unsigned short, char, signed char,
                                   unsigned char, char8_t, char16_t, char32_t, wchar_t>;
TYPED_TEST_SUITE(IntervalAtTheEndsOfTheType, EveryKind);

// Stepping past either end would overflow (undefined for a signed type, and
// flagged by the sanitizer build) or wrap around (an unsigned type would
// start again from 0 and never end).
TYPED_TEST(IntervalAtTheEndsOfTheType, EndsWithoutSteppingPastEitherEnd)
{
    using T = TypeParam;
    const T lo = std::numeric_limits<T>::min();
    const T hi = std::numeric_limits<T>::max();
    // Arithmetic on the types narrower than int is done in int, so the result is cast back to T.
    const auto below = static_cast<T>(hi - 1);
    const auto above = static_cast<T>(lo + 1);
    struct Case {
        T m;
        T n;
        std::vector<T> expected;
    };
    // Each bound touches an end of the type: two elements up to the greatest value, each end
    // alone, two from the least value, and the widest empty interval.
    const std::vector<Case> cases{
        {below, hi, {below, hi}}, {hi, hi, {hi}}, {lo, lo, {lo}}, {lo, above, {lo, above}}, {hi, lo, {}},
    };
    for (const Case& c : cases) {
        IntervalEnumerator e(c.m, c.n);
        // The unary plus promotes the bounds to integers, so characters are shown as numbers;
        // C++20 streams of char refuse char8_t, char16_t, char32_t and wchar_t as they are.
        EXPECT_EQ(walkAtMost(e, c.expected.size() + 1), c.expected) << "[" << +c.m << ".." << +c.n << "]";
        // A next() too many changes nothing: no step past n, nor past m when m > n.
        e.next();
        EXPECT_TRUE(e.end()) << "[" << +c.m << ".." << +c.n << "]";
        // At the end the position stays on a bound: for below..hi it is hi, which is n, and for
        // the empty hi..lo it is hi again, which is m.
        EXPECT_EQ(e.current(), c.expected.empty() ? c.m : c.n) << "[" << +c.m << ".." << +c.n << "]";
    }
}

template <typename T>
class IntervalOverANarrowType : public ::testing::Test {
};

using NarrowKinds = ::testing::Types<char, signed char, unsigned char, char8_t, short, unsigned short, char16_t>;
TYPED_TEST_SUITE(IntervalOverANarrowType, NarrowKinds);

TYPED_TEST(IntervalOverANarrowType, WalksEveryValueOfTheTypeOnceInOrder)
{
    using T = TypeParam;
    // With 8-bit bytes this is 256 for the one-byte types and 65536 for the two-byte ones. The
    // shift is done in size_t, and the types are kept narrow so that a whole walk stays short.
    const std::size_t values = std::size_t{1} << (CHAR_BIT * sizeof(T));
    IntervalEnumerator e(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    const std::vector<T> got = walkAtMost(e, values + 1);
    // It must stop here on a wrong size, since front() and back() of an empty vector are
    // undefined.
    ASSERT_EQ(got.size(), values);
    EXPECT_EQ(got.front(), std::numeric_limits<T>::min());
    EXPECT_EQ(got.back(), std::numeric_limits<T>::max());
    // The sum is an int for these types and is cast back before comparing. The cast would accept a
    // wrap from the greatest value to the least, but the size and the first element checked above
    // rule that out.
    const auto notNext = [](T a, T b) { return b != static_cast<T>(a + 1); };
    EXPECT_EQ(std::adjacent_find(got.begin(), got.end(), notNext), got.end());
}

} // namespace
