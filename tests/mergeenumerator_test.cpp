// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/mergeenumerator.hpp"

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/groupenumerator.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;
// One merged element as (side, first, second): F, S or B.
using Step = std::tuple<char, int, int>;
using Steps = std::vector<Step>;

char letter(MergeSide side)
{
    switch (side) {
    case MergeSide::FIRST:
        return 'F';
    case MergeSide::SECOND:
        return 'S';
    case MergeSide::BOTH:
        return 'B';
    }
    return '?';
}

template <typename Compare>
Steps steps(MergeEnumerator<int, Compare>& en)
{
    Steps out;
    for (const Merged<int>& e : drain(en)) {
        out.emplace_back(letter(e.side), e.first, e.second);
    }
    return out;
}

struct MergeCase {
    Ints first;
    Ints second;
    Steps expected;
};

void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.first) << " and " << ::testing::PrintToString(c.second);
}

class MergeSizes : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeSizes, MergesInOrderAndPairsEqualsOneToOne)
{
    VectorEnumerator<int> first(GetParam().first);
    VectorEnumerator<int> second(GetParam().second);
    MergeEnumerator en(first, second);
    EXPECT_EQ(steps(en), GetParam().expected);
    EXPECT_EQ(en.endedBy(), EndedBy::END_OF_INPUT);
    EXPECT_EQ(en.failedInput(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ZeroOneTwoN, MergeSizes,
                         ::testing::Values(MergeCase{{}, {}, {}}, MergeCase{{4}, {}, {{'F', 4, 0}}},
                                           MergeCase{{}, {4}, {{'S', 0, 4}}}, MergeCase{{4}, {4}, {{'B', 4, 4}}},
                                           MergeCase{{3}, {4}, {{'F', 3, 0}, {'S', 0, 4}}},
                                           MergeCase{{4}, {3}, {{'S', 0, 3}, {'F', 4, 0}}},
                                           MergeCase{{1, 2}, {1, 2}, {{'B', 1, 1}, {'B', 2, 2}}},
                                           MergeCase{{3, 3, 3}, {3}, {{'B', 3, 3}, {'F', 3, 0}, {'F', 3, 0}}},
                                           MergeCase{{3}, {2, 3, 3}, {{'S', 0, 2}, {'B', 3, 3}, {'S', 0, 3}}},
                                           MergeCase{{1, 4, 4, 7, 9},
                                                     {2, 4, 7, 7, 10, 11},
                                                     {{'F', 1, 0},
                                                      {'S', 0, 2},
                                                      {'B', 4, 4},
                                                      {'F', 4, 0},
                                                      {'B', 7, 7},
                                                      {'S', 0, 7},
                                                      {'F', 9, 0},
                                                      {'S', 0, 10},
                                                      {'S', 0, 11}}}));

// The order is the comparator's.
TEST(MergeEnumerator, MergesInTheComparatorsOrder)
{
    VectorEnumerator<int> first({9, 5, 1});
    VectorEnumerator<int> second({7, 5});
    MergeEnumerator<int, std::greater<int>> en(first, second);
    EXPECT_EQ(steps(en), (Steps{{'F', 9, 0}, {'S', 0, 7}, {'B', 5, 5}, {'F', 1, 0}}));
}

// The order is trusted: an input out of order is merged all the same, step by
// step, and nothing says so.
TEST(MergeEnumerator, TrustsTheOrder)
{
    VectorEnumerator<int> first({5, 1});
    VectorEnumerator<int> second({1, 5});
    MergeEnumerator en(first, second);
    EXPECT_EQ(steps(en), (Steps{{'S', 0, 1}, {'B', 5, 5}, {'F', 1, 0}}));
    EXPECT_EQ(en.endedBy(), EndedBy::END_OF_INPUT);
}

// A comparator that holds both ways for equal elements (<= for <) would
// never pair them: the step that meets two such elements throws, and the
// steps before it are merged as they should be.
struct AtMost {
    bool operator()(const int& a, const int& b) const { return a <= b; }
};

TEST(MergeEnumerator, ThrowsWhereTheComparatorHoldsBothWays)
{
    VectorEnumerator<int> first({1, 3, 5});
    VectorEnumerator<int> second({2, 5});
    MergeEnumerator<int, AtMost> en(first, second);
    en.first();
    EXPECT_EQ(en.current().first, 1);
    en.next();
    EXPECT_EQ(en.current().second, 2);
    en.next();
    EXPECT_EQ(en.current().first, 3);
    try {
        en.next();
        ADD_FAILURE() << "5 and 5 were merged by a comparator that holds both ways";
    } catch (MergeEnumerator<int, AtMost>::Exceptions e) {
        EXPECT_EQ(e, (MergeEnumerator<int, AtMost>::NONSTRICT_ORDER));
    }

    VectorEnumerator<int> equal({4});
    VectorEnumerator<int> same({4});
    MergeEnumerator<int, std::less_equal<int>> atOnce(equal, same);
    using LessEqualMerge = MergeEnumerator<int, std::less_equal<int>>;
    EXPECT_THROW(atOnce.first(), LessEqualMerge::Exceptions);
}

TEST(MergeEnumerator, RefusesOneEnumeratorAsBothInputs)
{
    VectorEnumerator<int> both({1, 2});
    try {
        MergeEnumerator en(both, both);
        ADD_FAILURE() << "one enumerator was taken as both inputs";
    } catch (MergeEnumerator<int>::Exceptions e) {
        EXPECT_EQ(e, MergeEnumerator<int>::SAME_ENUMERATOR);
    }
}

struct FailCase {
    Ints first;
    EndedBy firstEnd;
    Ints second;
    EndedBy secondEnd;
    Steps expected;
    EndedBy why;
    std::optional<MergeSide> failed;
};

void PrintTo(const FailCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.first) << " and " << ::testing::PrintToString(c.second);
}

class MergeFailures : public ::testing::TestWithParam<FailCase> {};

// An input that stops early ends the walk there, and nothing more of the
// other input is handed out as if it stood alone.
TEST_P(MergeFailures, AnInputThatStopsEarlyEndsTheWalk)
{
    const FailCase& c = GetParam();
    EndingEnumerator<int> first(c.first, c.firstEnd);
    EndingEnumerator<int> second(c.second, c.secondEnd);
    MergeEnumerator en(first, second);
    EXPECT_EQ(steps(en), c.expected);
    EXPECT_EQ(en.endedBy(), c.why);
    EXPECT_EQ(en.failedInput(), c.failed);
}

constexpr EndedBy plain = EndedBy::END_OF_INPUT;
constexpr EndedBy malformed = EndedBy::MALFORMED_ITEM;
constexpr EndedBy readError = EndedBy::READ_ERROR;

INSTANTIATE_TEST_SUITE_P(
    EitherOrBoth, MergeFailures,
    ::testing::Values(
        FailCase{{1, 5},
                 malformed,
                 {2, 3, 4, 6, 8},
                 plain,
                 {{'F', 1, 0}, {'S', 0, 2}, {'S', 0, 3}, {'S', 0, 4}, {'F', 5, 0}},
                 malformed,
                 MergeSide::FIRST},
        FailCase{{1, 5, 9}, plain, {1}, readError, {{'B', 1, 1}}, readError, MergeSide::SECOND},
        FailCase{{}, malformed, {1, 2}, plain, {}, malformed, MergeSide::FIRST},
        FailCase{{1, 2}, plain, {}, readError, {}, readError, MergeSide::SECOND},
        FailCase{{}, readError, {}, malformed, {}, readError, MergeSide::BOTH},
        FailCase{{7}, malformed, {7}, readError, {{'B', 7, 7}}, malformed, MergeSide::BOTH},
        // A plain end of one input hands out the rest of the other.
        FailCase{
            {1}, plain, {2, 3}, malformed, {{'F', 1, 0}, {'S', 0, 2}, {'S', 0, 3}}, malformed, MergeSide::SECOND}));

// An adapter of a program's own: its inner enumerator's elements, then one
// more, with the inner's endedBy() passed on, as the framework's adapters do;
// so it says why its inner stopped while it still stands on that last one.
class ThenOneMore : public Enumerator<int> {
public:
    ThenOneMore(Enumerator<int>& inner, int last) : _inner(&inner), _last(last) {}

    void first() override
    {
        _inner->first();
        _past = false;
    }
    void next() override
    {
        if (_inner->end()) {
            _past = true;
        } else {
            _inner->next();
        }
    }
    bool end() const override { return _past; }
    int current() const override { return _inner->end() ? _last : _inner->current(); }
    EndedBy endedBy() const override { return _inner->endedBy(); }

private:
    Enumerator<int>* _inner;
    int _last;
    bool _past = false;
};

// An input counts as failed only at its end, for the walk and for
// failedInput() and endedBy() alike: what an input's endedBy() says before
// its end neither ends the walk nor is blamed for the other input's failure.
TEST(MergeEnumerator, AnInputFailsOnlyAtItsEnd)
{
    EndingEnumerator<int> stopped({1}, EndedBy::MALFORMED_ITEM);
    ThenOneMore first(stopped, 9);
    EndingEnumerator<int> second({2, 3}, EndedBy::READ_ERROR);
    MergeEnumerator en(first, second);
    en.first();
    en.next();
    ASSERT_FALSE(en.end());
    EXPECT_EQ(first.endedBy(), EndedBy::MALFORMED_ITEM); // and first stands on 9
    EXPECT_EQ(en.failedInput(), std::nullopt);
    EXPECT_EQ(readToEnd(en), EndedBy::READ_ERROR);
    EXPECT_EQ(en.failedInput(), MergeSide::SECOND);
    EXPECT_FALSE(first.end()); // 9 was never handed out
}

// Over stream enumerators: the walk over two files, and one that stops on a
// malformed item, which endedBy() and the input itself tell.
TEST(MergeEnumerator, OverTwoFiles)
{
    TempDir dir;
    SeqInFileEnumerator<int> first(dir.write("a.txt", "1 3 5\n").string());
    SeqInFileEnumerator<int> second(dir.write("b.txt", "2 3 4 x 6\n").string());
    MergeEnumerator en(first, second);
    EXPECT_EQ(steps(en), (Steps{{'F', 1, 0}, {'S', 0, 2}, {'B', 3, 3}, {'S', 0, 4}}));
    EXPECT_EQ(en.endedBy(), EndedBy::MALFORMED_ITEM);
    EXPECT_EQ(en.failedInput(), MergeSide::SECOND);
    EXPECT_TRUE(second.formatError());
    EXPECT_FALSE(first.end()); // 5 was read and never handed out
}

// first() calls both inner first()s: over RangeEnumerators the walk starts
// over, over stream enumerators it reads on.
TEST(MergeEnumerator, FirstStartsOverRangesAndReadsOnOverStreams)
{
    const Ints a{1, 2};
    const Ints b{2};
    RangeEnumerator ra(a);
    RangeEnumerator rb(b);
    MergeEnumerator overRanges(ra, rb);
    overRanges.first();
    overRanges.next();
    EXPECT_EQ(steps(overRanges), (Steps{{'F', 1, 0}, {'B', 2, 2}}));
    EXPECT_EQ(steps(overRanges), (Steps{{'F', 1, 0}, {'B', 2, 2}}));

    std::stringstream sa("1 2 3 4");
    std::stringstream sb("1 5 6");
    StringStreamEnumerator<int> fa(sa);
    StringStreamEnumerator<int> fb(sb);
    MergeEnumerator overStreams(fa, fb);
    overStreams.first(); // (1, 1)
    overStreams.next();  // 2, against 5
    EXPECT_EQ(overStreams.current().first, 2);
    EXPECT_EQ(steps(overStreams), (Steps{{'F', 3, 0}, {'F', 4, 0}, {'S', 0, 6}}));
}

TEST(MergeEnumerator, CurrentDoesNotAdvance)
{
    VectorEnumerator<std::string> first({"ant", "cat"});
    VectorEnumerator<std::string> second({"bee"});
    MergeEnumerator en(first, second);
    en.first();
    en.next();
    EXPECT_EQ(en.current().second, "bee");
    EXPECT_EQ(en.current().second, "bee");
    EXPECT_EQ(en.current().first, "");
    en.next();
    EXPECT_EQ(en.current().first, "cat");
    en.next();
    EXPECT_TRUE(en.end());
}

// The set operations are patterns over the merge.
class InBoth : public Counting<Merged<int>> {
protected:
    bool cond(const Merged<int>& e) const override { return e.side == MergeSide::BOTH; }
};
class OnlyFirst : public Counting<Merged<int>> {
protected:
    bool cond(const Merged<int>& e) const override { return e.side == MergeSide::FIRST; }
};
class FirstInBoth : public LinearSearch<Merged<int>> {
protected:
    bool cond(const Merged<int>& e) const override { return e.side == MergeSide::BOTH; }
};

TEST(MergeEnumerator, SetOperationsArePatternsOverIt)
{
    const Ints a{1, 3, 3, 5, 8};
    const Ints b{2, 3, 5, 5, 9};
    RangeEnumerator ra(a);
    RangeEnumerator rb(b);
    MergeEnumerator en(ra, rb);
    InBoth both;
    both.addEnumerator(&en);
    both.run();
    EXPECT_EQ(both.result(), 2U); // 3 and 5
    OnlyFirst only;
    only.addEnumerator(&en);
    only.run();
    EXPECT_EQ(only.result(), 3U); // 1, the second 3, 8
    FirstInBoth smallest;
    smallest.addEnumerator(&en);
    smallest.run();
    ASSERT_TRUE(smallest.found());
    EXPECT_EQ(smallest.elem().first, 3);

    // Each value once: groups over the merge, by the value of either side.
    GroupEnumerator values(en, [](const Merged<int>& e) { return e.side == MergeSide::SECOND ? e.second : e.first; });
    Counting<Group<Merged<int>, int>> distinct;
    distinct.addEnumerator(&values);
    distinct.run();
    EXPECT_EQ(distinct.result(), 6U); // 1 2 3 5 8 9
}

} // namespace
