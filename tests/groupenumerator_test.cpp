// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/groupenumerator.hpp"

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/numberedenumerator.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "patterns/summation.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;
using Groups = std::vector<Ints>;

// Every group, each walked to its end by a plain loop of the test's own.
template <typename Key>
Groups groups(GroupEnumerator<int, Key>& en)
{
    Groups out;
    for (en.first(); !en.end(); en.next()) {
        auto walk = en.current().elements();
        out.push_back(drain(walk));
    }
    return out;
}

struct SizeCase {
    Ints values;
    Groups equal;      // equal values
    Groups tens;       // by the key e / 10
    Groups decreasing; // each less than the one before
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.values);
}

class GroupSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GroupSizes, GivesTheMaximalGroupsByEachRule)
{
    VectorEnumerator<int> inner(GetParam().values);
    GroupEnumerator equal(inner);
    EXPECT_EQ(groups(equal), GetParam().equal);
    EXPECT_EQ(equal.endedBy(), EndedBy::END_OF_INPUT);
    GroupEnumerator tens(inner, [](const int& e) { return e / 10; });
    EXPECT_EQ(groups(tens), GetParam().tens);
    GroupEnumerator decreasing(inner, std::greater<int>());
    EXPECT_EQ(groups(decreasing), GetParam().decreasing);
}

INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, GroupSizes,
                         ::testing::Values(SizeCase{{}, {}, {}, {}}, SizeCase{{7}, {{7}}, {{7}}, {{7}}},
                                           SizeCase{{7, 7}, {{7, 7}}, {{7, 7}}, {{7}, {7}}},
                                           SizeCase{{7, 3}, {{7}, {3}}, {{7, 3}}, {{7, 3}}},
                                           SizeCase{{3, 7}, {{3}, {7}}, {{3, 7}}, {{3}, {7}}},
                                           SizeCase{{5, 5, 12, 11, 11, 4, 30, 2, 2},
                                                    {{5, 5}, {12}, {11, 11}, {4}, {30}, {2, 2}},
                                                    {{5, 5}, {12, 11, 11}, {4}, {30}, {2, 2}},
                                                    {{5}, {5}, {12, 11}, {11, 4}, {30, 2}, {2}}}));

// What is handed out carries its key and first element by value: a kept copy
// still names its group after the walk has moved on.
TEST(GroupEnumerator, AGroupCarriesItsKeyAndFirstElement)
{
    const Ints values{21, 25, 30, 9};
    RangeEnumerator inner(values);
    GroupEnumerator tens(inner, [](const int& e) { return e / 10; });
    tens.first();
    const Group<int> kept = tens.current();
    tens.next();
    EXPECT_EQ(kept.key, 2);
    EXPECT_EQ(kept.first, 21);
    EXPECT_EQ(tens.current().key, 3);
    EXPECT_EQ(tens.current().first, 30);
    tens.next();
    EXPECT_EQ(tens.current().key, 0);
    tens.next();
    EXPECT_TRUE(tens.end());
}

// first() starts afresh even where a walk has just left a group: the key of
// the first group is its own, not the one the walk last saw.
TEST(GroupEnumerator, FirstAfterAWalkToTheEndOfAGroupStartsAfresh)
{
    const Ints values{21, 25, 30};
    RangeEnumerator inner(values);
    GroupEnumerator tens(inner, [](const int& e) { return e / 10; });
    tens.first();
    auto walk = tens.current().elements();
    EXPECT_EQ(drain(walk), (Ints{21, 25}));
    tens.first();
    EXPECT_EQ(tens.current().key, 2);
    EXPECT_EQ(groups(tens), (Groups{{21, 25}, {30}}));
}

// A walk of a kept copy, once the adapter has moved on, throws; so does every
// call on a walk taken before it moved, and a default group's walk.
TEST(GroupEnumerator, AStaleGroupsWalkThrows)
{
    const Ints values{1, 1, 2};
    RangeEnumerator inner(values);
    GroupEnumerator equal(inner);
    equal.first();
    const Group<int> kept = equal.current();
    auto taken = kept.elements();
    taken.first();
    EXPECT_EQ(taken.current(), 1);
    equal.next();
    auto stale = kept.elements();
    EXPECT_THROW(stale.first(), GroupEnumerator<int>::Exceptions);
    EXPECT_THROW(static_cast<void>(taken.end()), GroupEnumerator<int>::Exceptions);
    EXPECT_THROW(static_cast<void>(taken.current()), GroupEnumerator<int>::Exceptions);
    EXPECT_THROW(taken.next(), GroupEnumerator<int>::Exceptions);
    EXPECT_THROW(static_cast<void>(taken.endedBy()), GroupEnumerator<int>::Exceptions);
    const Group<int> second = equal.current();
    equal.first(); // a new walk: the groups of the last one are stale too
    auto restarted = second.elements();
    EXPECT_THROW(restarted.first(), GroupEnumerator<int>::Exceptions);
    auto none = Group<int>().elements();
    try {
        none.first();
        ADD_FAILURE() << "a default group's walk did not throw";
    } catch (GroupEnumerator<int>::Exceptions e) {
        EXPECT_EQ(e, GroupEnumerator<int>::STALE_GROUP);
    }
}

// A group kept from an adapter that is gone is stale even where another
// adapter now stands at the same address, on a group of the same number: an
// adapter made anew in the same storage (as a function's local adapter is,
// call after call) must not lend its walk to the group of the one before.
TEST(GroupEnumerator, AGroupOfAnAdapterMadeAnewInItsPlaceIsStale)
{
    const Ints before{1, 5, 5};
    const Ints after{9, 9, 8};
    RangeEnumerator first(before);
    RangeEnumerator second(after);
    std::optional<GroupEnumerator<int>> adapter;
    adapter.emplace(first);
    adapter->first();
    adapter->next();
    const Group<int> kept = adapter->current();
    adapter.reset();
    adapter.emplace(second);
    adapter->first();
    adapter->next();
    EXPECT_EQ(adapter->current().first, 8);
    auto walk = kept.elements();
    EXPECT_THROW(walk.first(), GroupEnumerator<int>::Exceptions);
}

// The walk's first() stands on the element already read; a second pattern
// over the same walk goes on from where the first stopped; a new walk of a
// group that a walk has read into throws, and so does one after a whole
// walk, never a plausible group cut short or empty; current() twice gives the
// same element; the adapter's current() twice the same group.
TEST(GroupEnumerator, OneWalkGoesOnAndANewWalkOfAGroupReadIntoThrows)
{
    const Ints values{4, 4, 4, 4, 9};
    RangeEnumerator inner(values);
    GroupEnumerator equal(inner);
    equal.first();
    // A walk that stopped on the first element has read nothing: a new one
    // walks the whole group.
    auto looked = equal.current().elements();
    looked.first();
    EXPECT_EQ(looked.current(), 4);
    auto walk = equal.current().elements();
    walk.first();
    walk.next();
    EXPECT_EQ(walk.current(), 4);
    EXPECT_EQ(walk.current(), 4);
    auto again = equal.current().elements();
    try {
        again.first();
        ADD_FAILURE() << "a new walk of a group read into did not throw";
    } catch (GroupEnumerator<int>::Exceptions e) {
        EXPECT_EQ(e, GroupEnumerator<int>::WALKED_GROUP);
    }
    EXPECT_EQ(drain(walk), (Ints{4, 4, 4})); // the second, third and fourth
    try {
        drain(walk);
        ADD_FAILURE() << "a walk of a group read to its end did not throw";
    } catch (GroupEnumerator<int>::Exceptions e) {
        EXPECT_EQ(e, GroupEnumerator<int>::WALKED_GROUP);
    }
    EXPECT_THROW(drain(looked), GroupEnumerator<int>::Exceptions);
    EXPECT_TRUE(walk.end()); // asked without first(), the walk is at its end
    EXPECT_EQ(equal.current().first, 4);
    equal.next();
    EXPECT_EQ(equal.current().first, 9);
    auto nine = equal.current().elements();
    EXPECT_EQ(drain(nine), (Ints{9}));
}

class FindNegative : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};

// Two hooks that each walk one group, the first stopping early: the second
// throws, where it would have gone on from the first one's stop.
using ByParity = Group<int, bool>;

class SumOfGroupsWithANegative : public Summation<ByParity, long long> {
protected:
    void init() override { *_result = 0; }
    bool cond(const ByParity& g) const override
    {
        auto walk = g.elements();
        FindNegative negative;
        negative.addEnumerator(&walk);
        negative.run();
        return negative.found();
    }
    void add(const ByParity& g) override
    {
        auto walk = g.elements();
        for (const int e : drain(walk)) {
            *_result += e;
        }
    }
};

TEST(GroupEnumerator, ASecondHookAfterASearchThatStoppedEarlyThrows)
{
    const Ints values{3, -1, 5, 2, 2};
    RangeEnumerator inner(values);
    GroupEnumerator byParity(inner, [](const int& e) { return e % 2 == 0; });
    SumOfGroupsWithANegative sum;
    sum.addEnumerator(&byParity);
    using Thrown = GroupEnumerator<int, bool>::Exceptions;
    EXPECT_THROW(sum.run(), Thrown);
}

// Two hooks that each walk the group, as a MaxSearch whose func() and cond()
// each run a pattern over it: the second walk throws, where it would have
// found nothing, every day refused and the answer "none" without a word.
class LargestOfThreeOrMore : public MaxSearch<Group<int, int>, long long> {
protected:
    long long func(const Group<int, int>& g) const override
    {
        auto walk = g.elements();
        return static_cast<long long>(drain(walk).size()) * g.key;
    }
    bool cond(const Group<int, int>& g) const override
    {
        auto walk = g.elements();
        Counting<int> count;
        count.addEnumerator(&walk);
        count.run();
        return count.result() >= 3;
    }
};

TEST(GroupEnumerator, TwoHooksThatEachWalkAGroupThrow)
{
    const Ints values{7, 7, 7, 9};
    RangeEnumerator inner(values);
    GroupEnumerator equal(inner, [](const int& e) { return e; });
    LargestOfThreeOrMore search;
    search.addEnumerator(&equal);
    EXPECT_THROW(search.run(), GroupEnumerator<int>::Exceptions);

    // Two runs over the groups within one group: the second restarts the
    // inner adapter on the outer group's walk, read to its end.
    equal.first();
    auto sevens = equal.current().elements();
    GroupEnumerator within(sevens);
    Counting<Group<int>> count;
    count.addEnumerator(&within);
    count.run();
    EXPECT_EQ(count.result(), 1U);
    EXPECT_THROW(count.run(), GroupEnumerator<int>::Exceptions);
}

class FindOdd : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e % 2 != 0; }
};

// A pattern that stops early leaves the rest of the group, which the
// adapter's next() reads past; a walk after it starts on the match.
TEST(GroupEnumerator, NextSkipsWhatAWalkLeft)
{
    const Ints values{12, 14, 15, 16, 17, 23, 21};
    RangeEnumerator inner(values);
    GroupEnumerator tens(inner, [](const int& e) { return e / 10; });
    tens.first();
    auto walk = tens.current().elements();
    FindOdd odd;
    odd.addEnumerator(&walk);
    odd.run();
    ASSERT_TRUE(odd.found());
    EXPECT_EQ(odd.elem(), 15);
    EXPECT_EQ(drain(walk), (Ints{15, 16, 17}));
    tens.next();
    EXPECT_EQ(tens.current().first, 23);
    auto second = tens.current().elements();
    second.first();
    tens.next(); // nothing of the second group was walked past its first element
    EXPECT_TRUE(tens.end());

    // No walk at all: next() reads past each whole group.
    Counting<Group<int>> count;
    count.addEnumerator(&tens);
    count.run();
    EXPECT_EQ(count.result(), 2U);
}

// The day of the largest total, from a const hook.
struct Reading {
    std::string day;
    int value = 0;
};

std::istream& operator>>(std::istream& in, Reading& r)
{
    return readFields(in, r.day, r.value);
}

class Total : public Summation<Reading, long long> {
protected:
    void init() override { *_result = 0; }
    void add(const Reading& e) override { *_result += e.value; }
};

class LargestTotal : public MaxSearch<Group<Reading, std::string>, long long> {
protected:
    long long func(const Group<Reading, std::string>& day) const override
    {
        auto readings = day.elements();
        Total total;
        total.addEnumerator(&readings);
        total.run();
        return total.result();
    }
};

TEST(GroupEnumerator, AConstHookWalksAGroupAndTheBestIsStillNamed)
{
    std::stringstream ss("mon 3 mon 4\ntue 10\nwed 1 wed 1 wed 2\nthu 5 thu 5\n");
    StringStreamEnumerator<Reading> readings(ss);
    GroupEnumerator days(readings, [](const Reading& r) { return r.day; });
    LargestTotal search;
    search.addEnumerator(&days);
    search.run();
    ASSERT_TRUE(search.found());
    EXPECT_EQ(search.opt(), 10);
    EXPECT_EQ(search.optElem().key, "tue");
    EXPECT_EQ(search.optElem().first.value, 10);
    EXPECT_EQ(days.endedBy(), EndedBy::END_OF_INPUT);
    auto stale = search.optElem().elements();
    using Stale = GroupEnumerator<Reading, std::string>::Exceptions;
    EXPECT_THROW(stale.first(), Stale);
}

// Groups within groups: the days within each month, by a GroupEnumerator over
// the walk of a month.
struct Dated {
    int month = 0;
    int day = 0;
};

std::istream& operator>>(std::istream& in, Dated& d)
{
    return readFields(in, d.month, d.day);
}

class DaysOfMonth : public Summation<Group<Dated, int>, std::vector<std::size_t>> {
protected:
    void init() override { _result->clear(); }
    void add(const Group<Dated, int>& month) override
    {
        auto dates = month.elements();
        GroupEnumerator days(dates, [](const Dated& d) { return d.day; });
        Counting<Group<Dated, int>> count;
        count.addEnumerator(&days);
        count.run();
        _result->push_back(count.result());
    }
};

TEST(GroupEnumerator, GroupsWithinGroupsNeedNothingMore)
{
    TempDir dir;
    SeqInFileEnumerator<Dated> dates(dir.write("d.txt", "1 1 1 1 1 3\n2 5\n3 1 3 1 3 2 3 2 3 9\n").string());
    GroupEnumerator months(dates, [](const Dated& d) { return d.month; });
    DaysOfMonth days;
    days.addEnumerator(&months);
    days.run();
    EXPECT_EQ(days.result(), (std::vector<std::size_t>{2, 1, 3}));
    EXPECT_EQ(months.endedBy(), EndedBy::END_OF_INPUT);
}

// Over a RangeEnumerator first() starts over; over a stream enumerator it
// reads on.
TEST(GroupEnumerator, FirstStartsOverARangeAndReadsOnOverAStream)
{
    const Ints values{1, 1, 2};
    RangeEnumerator range(values);
    GroupEnumerator overRange(range);
    overRange.first();
    overRange.next();
    EXPECT_EQ(groups(overRange), (Groups{{1, 1}, {2}}));
    EXPECT_EQ(groups(overRange), (Groups{{1, 1}, {2}}));

    std::stringstream ss("1 1 2 2 2 3 3");
    StringStreamEnumerator<int> stream(ss);
    GroupEnumerator overStream(stream);
    overStream.first();
    overStream.next();
    overStream.next(); // stands on the first 3: first() reads the second
    EXPECT_EQ(groups(overStream), Groups{{3}});
    EXPECT_EQ(groups(overStream), Groups{});
}

// A malformed item ends the group and the walk; the adapter says why at its
// end, and not while it stands on the last group, whose walk says it too.
TEST(GroupEnumerator, EndsOnAMalformedItemAndSaysWhy)
{
    TempDir dir;
    SeqInFileEnumerator<int> file(dir.write("n.txt", "1 1 2 2 x 2\n").string());
    GroupEnumerator equal(file);
    equal.first();
    equal.next();
    auto walk = equal.current().elements();
    EXPECT_EQ(walk.endedBy(), EndedBy::NOT_ENDED);
    EXPECT_EQ(drain(walk), (Ints{2, 2}));
    EXPECT_EQ(walk.endedBy(), EndedBy::MALFORMED_ITEM);
    EXPECT_EQ(equal.endedBy(), EndedBy::NOT_ENDED);
    equal.next();
    EXPECT_TRUE(equal.end());
    EXPECT_EQ(equal.endedBy(), EndedBy::MALFORMED_ITEM);
}

// A group that ends before the input does ends as an enumeration ends.
TEST(GroupEnumerator, AWalkEndedByTheNextGroupEndsAtTheEndOfItsInput)
{
    EndingEnumerator<int> inner({1, 2}, EndedBy::READ_ERROR);
    GroupEnumerator equal(inner);
    equal.first();
    auto walk = equal.current().elements();
    drain(walk);
    EXPECT_EQ(walk.endedBy(), EndedBy::END_OF_INPUT);
    equal.next();
    equal.next();
    EXPECT_EQ(equal.endedBy(), EndedBy::READ_ERROR);
}

// Positions: a NumberedEnumerator under the groups numbers the first element
// of each; the longest strictly decreasing stretch and where it starts.
class LongestStretch : public MaxSearch<Group<Numbered<int>>, std::size_t> {
protected:
    std::size_t func(const Group<Numbered<int>>& stretch) const override
    {
        auto elements = stretch.elements();
        Counting<Numbered<int>> count;
        count.addEnumerator(&elements);
        count.run();
        return count.result();
    }
};

struct StretchCase {
    Ints values;
    std::size_t length; // 0: no stretch at all
    std::size_t start;
};

void PrintTo(const StretchCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.values);
}

class GroupPositions : public ::testing::TestWithParam<StretchCase> {};

TEST_P(GroupPositions, TheLongestDecreasingStretchAndWhereItStarts)
{
    const Ints& values = GetParam().values;
    RangeEnumerator inner(values);
    NumberedEnumerator numbered(inner, 1);
    GroupEnumerator stretches(numbered, [](const Numbered<int>& a, const Numbered<int>& b) { return a.item > b.item; });
    LongestStretch longest;
    longest.addEnumerator(&stretches);
    longest.run();
    ASSERT_EQ(longest.found(), GetParam().length != 0);
    if (longest.found()) {
        EXPECT_EQ(longest.opt(), GetParam().length);
        EXPECT_EQ(longest.optElem().first.position, GetParam().start);
        EXPECT_EQ(longest.optElem().key.item, values.at(GetParam().start - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, GroupPositions,
                         ::testing::Values(StretchCase{{}, 0, 0}, StretchCase{{4}, 1, 1}, StretchCase{{4, 4}, 1, 1},
                                           StretchCase{{4, 9}, 1, 1}, StretchCase{{9, 4}, 2, 1},
                                           StretchCase{{1, 9, 7, 8, 6, 5, 2, 3, 1}, 4, 4},
                                           StretchCase{{5, 4, 3, 9, 8, 7}, 3, 1}));

// A rule by key is called once an element, however the groups are walked:
// not at all, in part or to their end, and across a restart.
TEST(GroupEnumerator, ARuleByKeyIsCalledOnceAnElement)
{
    const Ints values{11, 12, 25, 31, 32, 33};
    RangeEnumerator inner(values);
    std::size_t calls = 0;
    GroupEnumerator tens(inner, [&calls](const int& e) {
        ++calls;
        return e / 10;
    });
    EXPECT_EQ(groups(tens), (Groups{{11, 12}, {25}, {31, 32, 33}}));
    EXPECT_EQ(calls, values.size());
    calls = 0;
    tens.first();
    auto walk = tens.current().elements();
    walk.first();
    tens.next(); // the first group left after its first element
    tens.next();
    walk = tens.current().elements();
    walk.first();
    walk.next();
    tens.next(); // the third group left after its second element
    EXPECT_TRUE(tens.end());
    EXPECT_EQ(calls, values.size());
}

// The relation is asked of an element and the one before it, not the first.
TEST(GroupEnumerator, ARelationComparesNeighbours)
{
    const Ints values{1, 2, 3, 2, 5, 5};
    RangeEnumerator inner(values);
    GroupEnumerator rising(inner, std::less<int>());
    EXPECT_EQ(groups(rising), (Groups{{1, 2, 3}, {2, 5}, {5}}));
}

// An Item that can be copied but not assigned, nor default-constructed,
// grouped by a key (a relation's key is an Item, which must be copyable).
struct Fixed {
    const int value;
};

template <typename Key>
Groups values(GroupEnumerator<Fixed, Key>& en)
{
    Groups out;
    for (en.first(); !en.end(); en.next()) {
        auto walk = en.current().elements();
        out.emplace_back();
        for (walk.first(); !walk.end(); walk.next()) {
            out.back().push_back(walk.current().value);
        }
    }
    return out;
}

TEST(GroupEnumerator, GroupsAnItemThatCannotBeAssigned)
{
    const std::vector<Fixed> items{{4}, {4}, {3}, {5}};
    RangeEnumerator inner(items);
    GroupEnumerator equal(inner, [](const Fixed& e) { return e.value; });
    EXPECT_EQ(values(equal), (Groups{{4, 4}, {3}, {5}}));
    EXPECT_EQ(values(equal), (Groups{{4, 4}, {3}, {5}}));
}

} // namespace
