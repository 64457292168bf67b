// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/restenumerator.hpp"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/linearsearch.hpp"
#include "patterns/lineenumerator.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "patterns/summation.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

// Collects what a walk hands out.
class Collect : public Summation<int, Ints> {
protected:
    void init() override { _result->clear(); }
    void add(const int& e) override { _result->push_back(e); }
};

Ints walkRest(RestEnumerator<int>& rest)
{
    Collect collect;
    collect.addEnumerator(&rest);
    collect.run();
    return collect.result();
}

struct HeadCase {
    Ints values;
    std::size_t n;
    Ints head;
    Ints rest;
};

// The same values over each kind of enumerator: in memory, in a file, in a
// string stream.
std::string asText(const Ints& values)
{
    std::string text;
    for (const int v : values) {
        text += std::to_string(v) + '\n';
    }
    return text;
}

void expectHeadAndRest(Enumerator<int>& inner, const HeadCase& c)
{
    RestEnumerator rest(inner, c.n);
    EXPECT_EQ(rest.head(), c.head);
    EXPECT_EQ(rest.nothingFollows(), c.rest.empty());
    EXPECT_EQ(walkRest(rest), c.rest);
    EXPECT_EQ(rest.endedBy(), EndedBy::END_OF_INPUT);
}

// Sizes 0, 1, 2 and N, with heads of 0 to more than there are.
TEST(RestEnumerator, TakesTheHeadAndWalksTheRestOverEveryKindOfEnumerator)
{
    const std::vector<HeadCase> cases{
        {{}, 1, {}, {}},
        {{}, 0, {}, {}},
        {{4}, 0, {}, {4}},
        {{4}, 1, {4}, {}},
        {{4}, 2, {4}, {}},
        {{4, 5}, 1, {4}, {5}},
        {{4, 5}, 2, {4, 5}, {}},
        {{4, 5}, 3, {4, 5}, {}},
        {{3, 9, 6, 7, 12}, 1, {3}, {9, 6, 7, 12}},
        {{3, 9, 6, 7, 12}, 2, {3, 9}, {6, 7, 12}},
        {{3, 9, 6, 7, 12}, 5, {3, 9, 6, 7, 12}, {}},
    };
    TempDir dir;
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values) + " less " + std::to_string(c.n));
        RangeEnumerator range(c.values);
        expectHeadAndRest(range, c);
        SeqInFileEnumerator<int> file(dir.write("in.txt", asText(c.values)).string());
        expectHeadAndRest(file, c);
        std::stringstream source(asText(c.values));
        StringStreamEnumerator<int> stream(source);
        expectHeadAndRest(stream, c);
    }
}

// The head is taken at construction with one first() and the reads it needs;
// the first walk of the rest calls no first() of the inner enumerator, so no
// element is read twice or skipped.
TEST(RestEnumerator, TakesTheHeadOnceAndWalksOnFromThere)
{
    CallLog log;
    VectorEnumerator<int> inner({1, 2, 3}, &log);
    RestEnumerator rest(inner, 1);
    EXPECT_EQ(log, (CallLog{"first", "end", "current", "next", "end"}));
    log.clear();
    EXPECT_EQ(walkRest(rest), (Ints{2, 3}));
    EXPECT_EQ(countCalls(log, "first"), 0);
    EXPECT_EQ(countCalls(log, "next"), 2);
}

// A later first() takes the head afresh from inner.first(): over a
// RangeEnumerator the same head and rest again.
TEST(RestEnumerator, OverARangeEnumeratorASecondWalkStartsOver)
{
    const Ints values{10, 20, 30, 40};
    RangeEnumerator inner(values);
    RestEnumerator rest(inner, 2);
    EXPECT_EQ(walkRest(rest), (Ints{30, 40}));
    EXPECT_EQ(walkRest(rest), (Ints{30, 40}));
    EXPECT_EQ(rest.head(), (Ints{10, 20}));
}

class AtLeast : public LinearSearch<int> {
public:
    explicit AtLeast(int limit) : _limit(limit) {}

protected:
    bool cond(const int& e) const override { return e >= _limit; }

private:
    int _limit;
};

// Over a stream enumerator, which reads on, a later first() reads a new head
// from where the last walk stopped, then the rest after it.
TEST(RestEnumerator, OverAStreamEnumeratorASecondWalkReadsOn)
{
    std::stringstream source("5 1 7 2 8 3 9");
    StringStreamEnumerator<int> inner(source);
    RestEnumerator rest(inner, 1);
    AtLeast search(rest.head().at(0));
    search.addEnumerator(&rest);
    search.run();
    EXPECT_EQ(search.elem(), 7);
    // The search stopped on 7; first() reads 2 as the head, then the rest.
    EXPECT_EQ(walkRest(rest), (Ints{8, 3, 9}));
    EXPECT_EQ(rest.head(), Ints{2});
}

// Exactly n values: the head whole, and nothing after it, told apart from
// too few, too many and a malformed word anywhere.
struct ExactCase {
    const char* input;
    Ints head;
    bool nothingFollows;
    EndedBy ended;
};

TEST(RestEnumerator, ExactlyTwoInAFile)
{
    const std::vector<ExactCase> cases{
        {"", {}, true, EndedBy::END_OF_INPUT},
        {"3\n", {3}, true, EndedBy::END_OF_INPUT},
        {"3 9\r\n", {3, 9}, true, EndedBy::END_OF_INPUT},
        {"3 9 4", {3, 9}, false, EndedBy::NOT_ENDED},
        // A malformed word is no plain end: neither two values nor fewer.
        {"3 x", {3}, false, EndedBy::MALFORMED_ITEM},
        {"3 9 x", {3, 9}, false, EndedBy::MALFORMED_ITEM},
        {"3 9kg", {3}, false, EndedBy::MALFORMED_ITEM},
    };
    TempDir dir;
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.input);
        SeqInFileEnumerator<int> inner(dir.write("in.txt", c.input).string());
        RestEnumerator bounds(inner, 2);
        EXPECT_EQ(bounds.head(), c.head);
        EXPECT_EQ(bounds.nothingFollows(), c.nothingFollows);
        EXPECT_EQ(bounds.endedBy(), c.ended);
    }
}

// The rest after a head over a file that cannot be read is empty, and says why.
#ifdef __linux__
TEST(RestEnumerator, AFailedReadIsAReadErrorWithLibstdcxx)
{
    SeqInFileEnumerator<int> inner("/proc/self/mem");
    RestEnumerator rest(inner, 1);
    EXPECT_TRUE(rest.head().empty());
#ifdef _LIBCPP_VERSION
    EXPECT_TRUE(rest.nothingFollows());
#else
    EXPECT_FALSE(rest.nothingFollows());
#endif
    EXPECT_EQ(walkRest(rest), Ints{});
#ifdef _LIBCPP_VERSION
    EXPECT_EQ(rest.endedBy(), EndedBy::END_OF_INPUT);
#else
    EXPECT_EQ(rest.endedBy(), EndedBy::READ_ERROR);
#endif
}
#endif

// Any Item: the first line of a file as its head, the other lines its rest.
TEST(RestEnumerator, OfLines)
{
    TempDir dir;
    LineEnumerator lines(dir.write("t.txt", "title\none\ntwo\n").string());
    RestEnumerator<std::string> rest(lines, 1);
    EXPECT_EQ(rest.head(), std::vector<std::string>{"title"});
    EXPECT_EQ(drain(rest), (std::vector<std::string>{"one", "two"}));
}

// readToEnd() reads on from where a search stopped and says what ended the
// walk: the plain end, or a malformed item or a read error after the stop.
struct ToEndCase {
    const char* input;
    int found;
    EndedBy ended;
};

TEST(ReadToEnd, AfterASearchThatStoppedEarly)
{
    const std::vector<ToEndCase> cases{
        {"", 0, EndedBy::END_OF_INPUT},
        {"12", 12, EndedBy::END_OF_INPUT},
        {"3", 0, EndedBy::END_OF_INPUT},
        {"3 12 5 7 40 1\n", 12, EndedBy::END_OF_INPUT},
        {"3 12 5 x 7", 12, EndedBy::MALFORMED_ITEM},
        {"12 5kg", 12, EndedBy::MALFORMED_ITEM},
        {"3 x 12", 0, EndedBy::MALFORMED_ITEM},
    };
    TempDir dir;
    for (const ToEndCase& c : cases) {
        SCOPED_TRACE(c.input);
        SeqInFileEnumerator<int> numbers(dir.write("in.txt", c.input).string());
        AtLeast search(10);
        search.addEnumerator(&numbers);
        search.run();
        EXPECT_EQ(search.found() ? search.elem() : 0, c.found);
        EXPECT_EQ(readToEnd(numbers), c.ended);
        EXPECT_TRUE(numbers.end());
        EXPECT_EQ(readToEnd(numbers), c.ended); // at the end it stays there
    }
}

// Over an enumerator that cannot fail part-way, the end is the end of input.
TEST(ReadToEnd, OverARangeEnumeratorReachesItsEnd)
{
    const Ints values{1, 2, 3};
    RangeEnumerator numbers(values);
    numbers.first();
    EXPECT_EQ(readToEnd(numbers), EndedBy::END_OF_INPUT);
    EXPECT_TRUE(numbers.end());
}

#ifdef __linux__
TEST(ReadToEnd, AFailedReadIsAReadErrorWithLibstdcxx)
{
    SeqInFileEnumerator<int> numbers("/proc/self/mem");
    numbers.first();
#ifdef _LIBCPP_VERSION
    EXPECT_EQ(readToEnd(numbers), EndedBy::END_OF_INPUT);
#else
    EXPECT_EQ(readToEnd(numbers), EndedBy::READ_ERROR);
#endif
}
#endif

} // namespace
