// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/neighbourenumerator.hpp"

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/numberedenumerator.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;
// What a walk handed out, as (previous, item) pairs.
using Pairs = std::vector<std::pair<int, int>>;

// Plain std::pair values compare and print in gtest without any operator on Neighbours. The walk
// begins with first(), so a caller may pass an enumerator that has already moved.
Pairs pairs(Enumerator<Neighbours<int>>& en)
{
    Pairs out;
    for (const Neighbours<int>& e : drain(en)) {
        out.emplace_back(e.previous, e.item);
    }
    return out;
}

// The input for one walk and the pairs it must give, in order.
struct SizeCase {
    Ints values;
    Pairs expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of SizeCase. A
// failing case then shows its input values instead of raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.values);
}

class NeighbourSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(NeighbourSizes, NElementsGiveNMinusOnePairs)
{
    VectorEnumerator<int> inner(GetParam().values);
    NeighbourEnumerator en(inner);
    EXPECT_EQ(pairs(en), GetParam().expected);
    EXPECT_EQ(en.endedBy(), EndedBy::END_OF_INPUT);
}

// Zero and one element both give no pair. Equal neighbours still make pairs, so {3, 3, 3} gives
// two. Each inner element appears twice, first as item and then as previous: six values give five
// pairs.
INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, NeighbourSizes,
                         ::testing::Values(SizeCase{{}, {}}, SizeCase{{7}, {}}, SizeCase{{7, -7}, {{7, -7}}},
                                           SizeCase{{3, 3, 3}, {{3, 3}, {3, 3}}},
                                           SizeCase{{5, 1, 4, 1, 5, 9}, {{5, 1}, {1, 4}, {4, 1}, {1, 5}, {5, 9}}}));

TEST(NeighbourEnumerator, ReadsNothingAtConstructionAndCurrentDoesNotAdvance)
{
    CallLog log;
    VectorEnumerator<int> inner({4, 8, 15}, &log);
    NeighbourEnumerator en(inner);
    // The log belongs to the inner enumerator, so an empty one shows that the constructor made no
    // logged call on it.
    EXPECT_TRUE(log.empty());
    en.first();
    // first() stands on (4, 8), so this step reaches (8, 15), the last pair.
    en.next();
    EXPECT_EQ(en.current().previous, 8);
    EXPECT_EQ(en.current().item, 15);
    // Asked a second time on purpose: a current() that advanced would not give 15 again.
    EXPECT_EQ(en.current().item, 15);
    en.next();
    EXPECT_TRUE(en.end());
}

// Over a RangeEnumerator first() starts over.
TEST(NeighbourEnumerator, FirstStartsOverARange)
{
    const Ints values{2, 4, 6};
    RangeEnumerator inner(values);
    NeighbourEnumerator en(inner);
    en.first();
    // Moves off the first pair, so that the walks below have something to undo.
    en.next();
    EXPECT_EQ(pairs(en), (Pairs{{2, 4}, {4, 6}}));
    EXPECT_EQ(pairs(en), (Pairs{{2, 4}, {4, 6}}));
}

// Over a stream enumerator first() reads on: the element after the last one
// read is the previous of the first pair, and no pair spans the two walks.
TEST(NeighbourEnumerator, FirstReadsOnOverAStream)
{
    std::stringstream ss("10 20 30 40 50 60");
    StringStreamEnumerator<int> inner(ss);
    NeighbourEnumerator en(inner);
    en.first();
    // By now 10, 20 and 30 are read. The walk below calls first() again, which takes 40 and 50, so
    // (30, 40) is never handed out.
    en.next();
    EXPECT_EQ(en.current().item, 30);
    EXPECT_EQ(pairs(en), (Pairs{{40, 50}, {50, 60}}));
}

// The walk ends where the inner one does, and says why.
TEST(NeighbourEnumerator, EndsOnAMalformedItemAndSaysSo)
{
    TempDir dir;
    // The line break is ordinary white space to the reader, so (2, 3) spans it. The x stops the
    // walk, and 5 is never reached.
    SeqInFileEnumerator<int> inner(dir.write("n.txt", "1 2\n3 x 5\n").string());
    NeighbourEnumerator en(inner);
    EXPECT_EQ(pairs(en), (Pairs{{1, 2}, {2, 3}}));
    EXPECT_EQ(en.endedBy(), EndedBy::MALFORMED_ITEM);
}

// A stream that fails right after its first element gives no pair, and says
// why from first() on.
TEST(NeighbourEnumerator, AStreamThatFailsAfterItsFirstElementGivesNoPair)
{
    std::stringstream ss("4 x 5");
    StringStreamEnumerator<int> inner(ss);
    NeighbourEnumerator en(inner);
    // A first pair needs two elements: 4 is read, x is not an int, and so the walk is over before
    // any next().
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_EQ(en.endedBy(), EndedBy::MALFORMED_ITEM);
    EndingEnumerator<int> unread({4}, EndedBy::READ_ERROR);
    NeighbourEnumerator pairsOfOne(unread);
    EXPECT_EQ(pairs(pairsOfOne), Pairs{});
    EXPECT_EQ(pairsOfOne.endedBy(), EndedBy::READ_ERROR);
}

TEST(NeighbourEnumerator, ForwardsAReadError)
{
    EndingEnumerator<int> inner({1, 2}, EndedBy::READ_ERROR);
    NeighbourEnumerator en(inner);
    en.first();
    // The pair (1, 2) is current here, so no reason may be reported yet, although no further
    // element follows.
    EXPECT_EQ(en.endedBy(), EndedBy::NOT_ENDED);
    EXPECT_EQ(pairs(en), (Pairs{{1, 2}}));
    EXPECT_EQ(en.endedBy(), EndedBy::READ_ERROR);
}

class Drops : public Counting<Neighbours<int>> {
protected:
    // Strictly lower, so the equal readings 3, 3 in the test below do not count.
    bool cond(const Neighbours<int>& e) const override { return e.item < e.previous; }
};

TEST(NeighbourEnumerator, CountsTheReadingsLowerThanTheOneBefore)
{
    const Ints readings{5, 3, 3, 8, 2, 1, 9};
    RangeEnumerator inner(readings);
    NeighbourEnumerator en(inner);
    Drops drops;
    drops.addEnumerator(&en);
    drops.run();
    EXPECT_EQ(drops.result(), 3U); // 3 after 5, 2 after 8, 1 after 2
}

// Numbered from 2, a pair carries the 1-based position of its later element;
// from 1, that of its earlier one.
class MuchColder : public LinearSearch<Numbered<Neighbours<int>>> {
protected:
    // The outer item is the pair, the inner one its later reading. A fall of exactly 5 does not
    // match: 10 to 4 does, 10 to 5 does not.
    bool cond(const Numbered<Neighbours<int>>& e) const override { return e.item.previous - e.item.item > 5; }
};

struct ColderCase {
    Ints days;
    // The 1-based day of the later reading. A match is on day 2 at the earliest, which leaves 0
    // free.
    std::size_t day; // 0: none
};

class NeighbourPositions : public ::testing::TestWithParam<ColderCase> {};

TEST_P(NeighbourPositions, NumberedFromTwoAPairNamesItsLaterElement)
{
    const Ints& days = GetParam().days;
    RangeEnumerator inner(days);
    NeighbourEnumerator en(inner);
    // The first pair is days 1 and 2, so numbering from 2 gives it the day of its later reading.
    NumberedEnumerator later(en, 2);
    MuchColder search;
    search.addEnumerator(&later);
    search.run();
    ASSERT_EQ(search.found(), GetParam().day != 0);
    if (search.found()) {
        EXPECT_EQ(search.elem().position, GetParam().day);
        // Turns the 1-based day into a 0-based index.
        EXPECT_EQ(search.elem().item.item, days.at(GetParam().day - 1));
        // The same search runs again over the same pairs, numbered one lower, so it stops at the
        // same pair and reports the day before.
        NumberedEnumerator earlier(en, 1);
        search.addEnumerator(&earlier);
        search.run();
        EXPECT_EQ(search.elem().position, GetParam().day - 1);
    }
}

// In the last case the rise from 3 to 9 is no match, and 8 to 2 on day 4 is found before the
// larger fall to -5 on day 5.
INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, NeighbourPositions,
                         ::testing::Values(ColderCase{{}, 0}, ColderCase{{10}, 0}, ColderCase{{10, 4}, 2},
                                           ColderCase{{10, 5}, 0}, ColderCase{{3, 9, 8, 2, -5, 1}, 4}));

TEST(NeighbourEnumerator, HandsOutCopiesOfAnyItem)
{
    const std::vector<std::string> words{"alpha", "beta", "gamma"};
    RangeEnumerator inner(words);
    NeighbourEnumerator en(inner);
    // The pairs are looked at only after the walk has ended, so they must not depend on the
    // enumerator's position.
    const std::vector<Neighbours<std::string>> walk = drain(en);
    ASSERT_EQ(walk.size(), 2U);
    EXPECT_EQ(walk[1].previous, "beta");
    EXPECT_EQ(walk[1].item, "gamma");
}

// An Item that can be copied but not assigned, nor default-constructed.
struct Fixed {
    // The const member is what deletes assignment and the default constructor; copy construction
    // remains.
    const int value;
};

TEST(NeighbourEnumerator, PairsAnItemThatCannotBeAssigned)
{
    const std::vector<Fixed> values{{1}, {2}, {3}};
    RangeEnumerator inner(values);
    NeighbourEnumerator en(inner);
    Pairs out;
    // Written out because pairs() takes only pairs of int.
    for (en.first(); !en.end(); en.next()) {
        out.emplace_back(en.current().previous.value, en.current().item.value);
    }
    EXPECT_EQ(out, (Pairs{{1, 2}, {2, 3}}));
}

} // namespace
