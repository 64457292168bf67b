// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/maxsearch.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support.hpp"

namespace {

// Checks which element MaxSearch picks, what it holds before and after a run, and how the
// comparator steers it. TaggedSearch takes an element's value as the thing to maximise and its id,
// the position in the input, as proof of which of several equal values won. Tests feed it from a
// VectorEnumerator through addEnumerator() and run(), then read found(), opt() and optElem().
template <typename Compare = Greater<int>>
class TaggedSearch : public MaxSearch<Tagged, int, Compare> {
public:
    // Ids from tagged() count from 0, so -1 rejects nothing.
    int rejectId = -1;
    // Ids in the order func() saw them; mutable because func() is a const hook.
    mutable std::vector<int> valued;

protected:
    int func(const Tagged& e) const override
    {
        valued.push_back(e.id);
        return e.value;
    }
    bool cond(const Tagged& e) const override { return e.id != rejectId; }
};

struct SearchCase {
    std::vector<int> values;
    int best;
    int winner; // position of the element that must win
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << '{';
    for (int v : c.values) {
        *os << ' ' << v;
    }
    *os << " }";
}

class MaxSearchCases : public ::testing::TestWithParam<SearchCase> {};

// found() is asserted first, ending the test on failure, since the optimum of a run that accepted
// nothing says nothing about the winner.
TEST_P(MaxSearchCases, FirstOfTheGreatestWins)
{
    const SearchCase& c = GetParam();
    VectorEnumerator<Tagged> en(tagged(c.values));
    TaggedSearch<> s;
    s.addEnumerator(&en);
    s.run();
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.opt(), c.best);
    EXPECT_EQ(s.optElem().id, c.winner);
}

// In {3, 5, 5, 2} the 5 at position 1 replaces 3, and the 5 at position 2 is not greater, so 1
// wins. All-negative inputs catch a search that starts from 0. The last case holds both ends of a
// 32-bit int, where comparing by subtraction would overflow; the lowest is written as a difference
// because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Sizes, MaxSearchCases,
                         ::testing::Values(SearchCase{{5}, 5, 0}, SearchCase{{-3}, -3, 0}, SearchCase{{3, 5}, 5, 1},
                                           SearchCase{{5, 3}, 5, 0}, SearchCase{{5, 5}, 5, 0},
                                           SearchCase{{-7, -2}, -2, 1}, SearchCase{{4, 4, 4}, 4, 0},
                                           SearchCase{{1, 2, 3}, 3, 2}, SearchCase{{3, 5, 5, 2}, 5, 1},
                                           SearchCase{{0, 9, -1, 9, 8, 2, 9, 7, 3, 1}, 9, 1},
                                           SearchCase{{-2147483647 - 1, 2147483647, -5}, 2147483647, 1}));

TEST(MaxSearch, EmptyEnumerationAcceptsNothing)
{
    VectorEnumerator<Tagged> en({});
    TaggedSearch<> s;
    s.addEnumerator(&en);
    s.run();
    EXPECT_FALSE(s.found());
    EXPECT_EQ(s.opt(), 0); // value-initialised, never indeterminate
    // The id of a Tagged that no element was assigned to, distinct from position 0.
    EXPECT_EQ(s.optElem().id, -1);
}

TEST(MaxSearch, NothingFoundBeforeTheFirstRun)
{
    TaggedSearch<> s;
    EXPECT_FALSE(s.found());
    EXPECT_EQ(s.opt(), 0);
}

// Leaves cond() at its default and uses int as the item itself, so optElem() is a plain int.
class IntMax : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
};

// A scalar Item has no constructor to give the optimum a value; an
// indeterminate one is what valgrind.unit_tests, which runs this under
// valgrind, would report. Only an unoptimised build shows it: in the
// optimised libc++ build the read is folded away.
TEST(MaxSearch, ScalarOptimumIsZeroBeforeAnyAcceptance)
{
    IntMax s;
    EXPECT_EQ(s.optElem(), 0);
    EXPECT_EQ(s.opt(), 0);
}

// The 9 at position 1 is the greatest but is rejected, so 4 at position 2 wins. The list of ids
// shows that func() runs once per element, whatever cond() answers.
TEST(MaxSearch, RejectedElementIsValuedButNeverAccepted)
{
    VectorEnumerator<Tagged> en(tagged({1, 9, 4}));
    TaggedSearch<> s;
    s.rejectId = 1;
    s.addEnumerator(&en);
    s.run();
    EXPECT_EQ(s.valued, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.opt(), 4);
    EXPECT_EQ(s.optElem().id, 2);
}

TEST(MaxSearch, AllRejectedFindsNothing)
{
    VectorEnumerator<Tagged> en(tagged({8}));
    TaggedSearch<> s;
    s.rejectId = 0;
    s.addEnumerator(&en);
    s.run();
    EXPECT_FALSE(s.found());
}

// found() speaks of the latest run only, while opt() and optElem() keep the last accepted element;
// callers have to ask found() before trusting them.
TEST(MaxSearch, EmptySecondRunKeepsTheFirstOptimumButFindsNothing)
{
    VectorEnumerator<Tagged> full(tagged({2, 7}));
    VectorEnumerator<Tagged> empty({});
    TaggedSearch<> s;
    s.addEnumerator(&full);
    s.run();
    s.addEnumerator(&empty);
    s.run();
    EXPECT_FALSE(s.found());
    EXPECT_EQ(s.opt(), 7);
    EXPECT_EQ(s.optElem().id, 1);
}

// The first accepted element of a run is taken without a comparison: 1 does not beat the 9 left
// from the run before, yet it becomes the optimum.
TEST(MaxSearch, SecondRunReplacesTheOptimumEvenWithAWorseValue)
{
    VectorEnumerator<Tagged> high(tagged({9}));
    VectorEnumerator<Tagged> low(tagged({1}));
    TaggedSearch<> s;
    s.addEnumerator(&high);
    s.run();
    s.addEnumerator(&low);
    s.run();
    EXPECT_TRUE(s.found());
    EXPECT_EQ(s.opt(), 1);
}

struct Less {
    // Not const, so MaxSearch has to call its comparator through a non-const object for
    // TaggedSearch<Less> to compile.
    bool operator()(const int& l, const int& r) { return l < r; }
};

TEST(MaxSearch, ComparatorChoosesTheDirection)
{
    // 1 replaces 4 at position 1; 6 is not less, and neither is the second 1, so position 1 stays.
    VectorEnumerator<Tagged> en(tagged({4, 1, 6, 1}));
    TaggedSearch<Less> s;
    s.addEnumerator(&en);
    s.run();
    EXPECT_EQ(s.opt(), 1);
    EXPECT_EQ(s.optElem().id, 1);
}

// The first minimum needs no comparator of our own: std::less is strict too.
TEST(MaxSearch, StdLessFindsTheFirstMinimum)
{
    VectorEnumerator<Tagged> en(tagged({4, 1, 6, 1, 3}));
    TaggedSearch<std::less<int>> s;
    s.addEnumerator(&en);
    s.run();
    EXPECT_EQ(s.opt(), 1);
    EXPECT_EQ(s.optElem().id, 1);
}

// A comparator that is also true for equal values replaces the optimum with
// each equal one: the last of equally good elements wins.
TEST(MaxSearch, NonStrictComparatorsFindTheLastOfEquals)
{
    // With greater_equal the optimum moves from position 0 to 2 and then to 4, the second 6; with
    // less_equal it moves from 0 to 1 and then to 3, the second 1.
    VectorEnumerator<Tagged> en(tagged({4, 1, 6, 1, 6, 3}));
    TaggedSearch<std::greater_equal<int>> greatest;
    greatest.addEnumerator(&en);
    greatest.run();
    EXPECT_EQ(greatest.opt(), 6);
    EXPECT_EQ(greatest.optElem().id, 4);
    TaggedSearch<std::less_equal<int>> least;
    // The enumerator already stands at its end; the second search works because first() takes a
    // VectorEnumerator back to the start.
    least.addEnumerator(&en);
    least.run();
    EXPECT_EQ(least.opt(), 1);
    EXPECT_EQ(least.optElem().id, 3);
}

TEST(Greater, IsStrictSignedComparison)
{
    Greater<int> g;
    // Compared as unsigned, -1 would become the largest value and this would be false.
    EXPECT_TRUE(g(1, -1));
    EXPECT_FALSE(g(-1, 1));
    EXPECT_FALSE(g(3, 3));
}

} // namespace
