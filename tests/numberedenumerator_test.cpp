// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/numberedenumerator.hpp"

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/linearsearch.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;
// What a walk handed out, as (position, item) pairs.
using Walk = std::vector<std::pair<std::size_t, int>>;

Walk numbered(NumberedEnumerator<int>& en)
{
    Walk out;
    for (const Numbered<int>& e : drain(en)) {
        out.emplace_back(e.position, e.item);
    }
    return out;
}

// Every case below names its parameters by their values.
template <typename Case>
requires requires(const Case& c)
{
    c.values;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.values);
}

struct SizeCase {
    Ints values;
    std::size_t from;
    Walk expected;
};

class NumberedSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(NumberedSizes, NumbersEveryElementFromTheFirstPosition)
{
    VectorEnumerator<int> inner(GetParam().values);
    NumberedEnumerator en(inner, GetParam().from);
    EXPECT_EQ(numbered(en), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroOneTwoN, NumberedSizes,
    ::testing::Values(SizeCase{{}, 1, {}}, SizeCase{{}, 0, {}}, SizeCase{{7}, 1, {{1, 7}}}, SizeCase{{7}, 0, {{0, 7}}},
                      SizeCase{{7, -7}, 1, {{1, 7}, {2, -7}}}, SizeCase{{7, -7}, 0, {{0, 7}, {1, -7}}},
                      SizeCase{{5, 5, 0, -1, 9}, 1, {{1, 5}, {2, 5}, {3, 0}, {4, -1}, {5, 9}}},
                      SizeCase{{5, 5, 0, -1, 9}, 10, {{10, 5}, {11, 5}, {12, 0}, {13, -1}, {14, 9}}}));

// Each call goes to the inner enumerator exactly once, in the same order.
TEST(NumberedEnumerator, ForwardsEveryCallOnce)
{
    CallLog log;
    VectorEnumerator<int> inner({4, 8}, &log);
    NumberedEnumerator en(inner, 1);
    EXPECT_TRUE(log.empty()); // nothing is read or advanced at construction
    drain(en);
    EXPECT_EQ(log, (CallLog{"first", "end", "current", "next", "end", "current", "next", "end"}));
}

TEST(NumberedEnumerator, CurrentDoesNotAdvance)
{
    VectorEnumerator<int> inner({4, 8});
    NumberedEnumerator en(inner, 1);
    en.first();
    en.next();
    EXPECT_EQ(en.current().position, 2U);
    EXPECT_EQ(en.current().position, 2U);
    EXPECT_EQ(en.current().item, 8);
}

// Over a RangeEnumerator first() starts over, and so do the positions.
TEST(NumberedEnumerator, FirstRestartsTheNumberingOverARange)
{
    const Ints values{3, 1, 4};
    RangeEnumerator inner(values);
    NumberedEnumerator en(inner, 1);
    en.first();
    en.next();
    en.next();
    EXPECT_EQ(en.current().position, 3U);
    EXPECT_EQ(numbered(en), (Walk{{1, 3}, {2, 1}, {3, 4}}));
    EXPECT_EQ(numbered(en), (Walk{{1, 3}, {2, 1}, {3, 4}}));
}

// A stream enumerator reads on at first(): the element it reads is numbered
// first again, whatever was read before.
TEST(NumberedEnumerator, FirstRestartsTheNumberingOverAStreamThatReadsOn)
{
    std::stringstream ss("10 20 30 40");
    StringStreamEnumerator<int> inner(ss);
    NumberedEnumerator en(inner, 1);
    en.first();
    en.next();
    EXPECT_EQ(en.current().position, 2U);
    EXPECT_EQ(en.current().item, 20);
    EXPECT_EQ(numbered(en), (Walk{{1, 30}, {2, 40}}));
    EXPECT_FALSE(inner.formatError());
}

TEST(NumberedEnumerator, OverAFileEnumeratorAndItsEnd)
{
    TempDir dir;
    SeqInFileEnumerator<int> inner(dir.write("n.txt", "6 -1\n2 x").string());
    NumberedEnumerator en(inner, 1);
    EXPECT_EQ(numbered(en), (Walk{{1, 6}, {2, -1}, {3, 2}}));
    EXPECT_TRUE(inner.formatError()); // the inner enumerator says why the walk ended
}

TEST(NumberedEnumerator, HandsOutCopiesOfAnyItem)
{
    const std::vector<std::string> words{"alpha", "beta"};
    RangeEnumerator inner(words);
    NumberedEnumerator en(inner, 0);
    en.first();
    en.next();
    const Numbered<std::string> e = en.current();
    EXPECT_EQ(e.position, 1U);
    EXPECT_EQ(e.item, "beta");
}

// The value of a numbered element is the element; the comparator picks which
// of equal bests wins.
template <typename Compare>
class Best : public MaxSearch<Numbered<int>, int, Compare> {
protected:
    int func(const Numbered<int>& e) const override { return e.item; }
};

struct BestCase {
    Ints values;
    std::size_t first; // the position Greater gives
    std::size_t last;  // the position std::greater_equal gives
};

class NumberedBest : public ::testing::TestWithParam<BestCase> {};

TEST_P(NumberedBest, GreaterGivesTheFirstBestAndGreaterEqualTheLast)
{
    const Ints& values = GetParam().values;
    RangeEnumerator inner(values);
    NumberedEnumerator en(inner, 1);
    Best<Greater<int>> first;
    first.addEnumerator(&en);
    first.run();
    Best<std::greater_equal<int>> last;
    last.addEnumerator(&en); // the same adapter: first() restarts the numbering
    last.run();
    ASSERT_EQ(first.found(), !values.empty());
    ASSERT_EQ(last.found(), !values.empty());
    if (!values.empty()) {
        EXPECT_EQ(first.optElem().position, GetParam().first);
        EXPECT_EQ(last.optElem().position, GetParam().last);
        EXPECT_EQ(first.opt(), last.opt());
        EXPECT_EQ(first.optElem().item, first.opt());
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, NumberedBest,
                         ::testing::Values(BestCase{{}, 0, 0}, BestCase{{4}, 1, 1}, BestCase{{4, 4}, 1, 2},
                                           BestCase{{4, 9}, 2, 2}, BestCase{{9, 4}, 1, 1},
                                           BestCase{{3, 9, 1, 9, 2, 9, 0}, 2, 6}, BestCase{{-5, -1, -1, -8}, 2, 3}));

class FirstNegative : public LinearSearch<Numbered<int>> {
protected:
    bool cond(const Numbered<int>& e) const override { return e.item < 0; }
};

struct MatchCase {
    Ints values;
    std::size_t position; // 0: no match (positions count from 1 here)
};

class NumberedMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NumberedMatch, LinearSearchFindsThePositionOfTheFirstMatch)
{
    const Ints& values = GetParam().values;
    RangeEnumerator inner(values);
    NumberedEnumerator en(inner, 1);
    FirstNegative s;
    s.addEnumerator(&en);
    s.run();
    ASSERT_EQ(s.found(), GetParam().position != 0);
    if (s.found()) {
        EXPECT_EQ(s.elem().position, GetParam().position);
        EXPECT_EQ(s.elem().item, values.at(GetParam().position - 1));
        // The search stops on the match: the adapter still stands on it.
        EXPECT_EQ(en.current().position, GetParam().position);
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, NumberedMatch,
                         ::testing::Values(MatchCase{{}, 0}, MatchCase{{3}, 0}, MatchCase{{-3}, 1},
                                           MatchCase{{3, -3}, 2}, MatchCase{{-3, -4}, 1},
                                           MatchCase{{12, 7, 0, 5, -3, 8, -9}, 5}));

// Over a file the second search reads on after the match, and its positions
// count from the element after the match.
TEST(NumberedEnumerator, SecondSearchOverAFileCountsFromAfterTheMatch)
{
    TempDir dir;
    SeqInFileEnumerator<int> inner(dir.write("n.txt", "12 -3 8 -5\n").string());
    NumberedEnumerator en(inner, 1);
    FirstNegative s;
    s.addEnumerator(&en);
    s.run();
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.elem().position, 2U);
    s.run();
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.elem().item, -5);
    EXPECT_EQ(s.elem().position, 2U); // 8 is numbered 1, -5 is 2 (4th in the file)
}

} // namespace
