// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/enumeratorrange.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

static_assert(std::ranges::input_range<EnumeratorRange<int>>);
static_assert(std::ranges::view<EnumeratorRange<int>>);
// Borrowed means that an iterator stays valid after its EnumeratorRange is gone, which the find_if
// test below depends on. The enumerator itself must still outlive the iterator.
static_assert(std::ranges::borrowed_range<EnumeratorRange<int>>);
// One walk per begin(): it promises no more than an input range.
static_assert(!std::ranges::forward_range<EnumeratorRange<int>>);
// Item is deduced through the enumerator's base class.
static_assert(std::is_same_v<decltype(EnumeratorRange(std::declval<RangeEnumerator<Ints&>&>())), EnumeratorRange<int>>);

class Positive : public Counting<int> {
protected:
    bool cond(const int& e) const override { return e > 0; }
};

class FirstAboveTen : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e > 10; }
};

// Each case is walked both through EnumeratorRange and by the patterns, and the two must agree.
class EnumeratorRangeSizes : public ::testing::TestWithParam<Ints> {};

TEST_P(EnumeratorRangeSizes, RangeForSeesWhatAPatternSees)
{
    const Ints v = GetParam();
    RangeEnumerator e(v);
    Ints walked;
    for (int x : EnumeratorRange(e)) {
        walked.push_back(x);
    }
    EXPECT_EQ(walked, v);
}

// One enumerator serves all four walks in turn, which works because each walk begins by going back
// to the first element. For {3, -4, 15, 20, 0, 11, 2} both counts are 5 and both searches stop at
// 15.
TEST_P(EnumeratorRangeSizes, RangeAlgorithmsAgreeWithThePatterns)
{
    const Ints v = GetParam();
    RangeEnumerator e(v);

    Positive counting;
    counting.addEnumerator(&e);
    counting.run();
    const auto positive = [](int x) { return x > 0; };
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(EnumeratorRange(e), positive)), counting.result());

    // The search has to finish before find_if starts: the iterator moves the shared enumerator, so
    // a later run() would shift the position that *it reads.
    FirstAboveTen search;
    search.addEnumerator(&e);
    search.run();
    // On a temporary EnumeratorRange, find_if returns a usable iterator, not
    // std::ranges::dangling: the range is borrowed.
    const auto it = std::ranges::find_if(EnumeratorRange(e), [](int x) { return x > 10; });
    // Reaching the sentinel means no match. The iterator is dereferenced only after a match, since
    // there is no element at the end.
    ASSERT_EQ(it != std::default_sentinel, search.found());
    if (search.found()) {
        EXPECT_EQ(*it, search.elem());
    }
}

// The sizes cover no element, a match at the first, last and a middle position, and {0, 0, 0},
// where neither condition holds.
INSTANTIATE_TEST_SUITE_P(ZeroToN, EnumeratorRangeSizes,
                         ::testing::Values(Ints{}, Ints{12}, Ints{-1, 11}, Ints{0, 0, 0},
                                           Ints{3, -4, 15, 20, 0, 11, 2}));

// The log shows that the iterator drives the enumerator directly: begin() makes one first() call,
// and prefix and postfix increments make one next() call each, hence 2. A second begin() restarts
// the same enumerator, which is why the range is single-pass.
TEST(EnumeratorRange, BeginCallsFirstAndIncrementCallsNext)
{
    CallLog log;
    VectorEnumerator<int> en({5, 6}, &log);
    const EnumeratorRange range(en);
    auto it = range.begin();
    EXPECT_EQ(log, (CallLog{"first"}));
    EXPECT_EQ(*it, 5);
    ++it;
    EXPECT_EQ(*it, 6);
    it++;
    EXPECT_EQ(it, std::default_sentinel);
    EXPECT_EQ(countCalls(log, "next"), 2);
    range.begin();
    EXPECT_EQ(countCalls(log, "first"), 2);
}

// The double space yields no empty token, as >> skips any run of whitespace.
TEST(EnumeratorRange, WalksAStreamEnumerator)
{
    std::stringstream source("alpha beta  gamma");
    StringStreamEnumerator<std::string> tokens(source);
    std::vector<std::string> got;
    std::ranges::copy(EnumeratorRange(tokens), std::back_inserter(got));
    EXPECT_EQ(got, (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

} // namespace
