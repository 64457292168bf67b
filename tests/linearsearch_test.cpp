// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/linearsearch.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

// Only the value decides a match; the id tells which of several equal elements was found.
class FirstNegative : public LinearSearch<Tagged> {
protected:
    bool cond(const Tagged& e) const override { return e.value < 0; }
};

// The values to search and the expected outcome; an empty match means that no element is negative.
struct SearchCase {
    Ints values;
    std::optional<int> match; // position of the element that must be found
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.values);
}

class LinearSearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(LinearSearchCases, FindsTheFirstMatch)
{
    VectorEnumerator<Tagged> en(tagged(GetParam().values));
    FirstNegative s;
    s.addEnumerator(&en);
    s.run();
    // This has to be an ASSERT: if the search found something where nothing was expected, going on
    // would dereference an empty optional.
    ASSERT_EQ(s.found(), GetParam().match.has_value());
    if (s.found()) {
        // In {4, -5, -5} both matches have the same value, and only the id, 1, shows that the
        // first was taken.
        EXPECT_EQ(s.elem().id, *GetParam().match);
    }
}

// Matches stand first, last and in the middle, alone or followed by others; in the longest case -9
// at position 6 comes before -3 at 8.
INSTANTIATE_TEST_SUITE_P(ZeroToN, LinearSearchCases,
                         ::testing::Values(SearchCase{{}, std::nullopt}, SearchCase{{3}, std::nullopt},
                                           SearchCase{{-3}, 0}, SearchCase{{1, -2}, 1}, SearchCase{{-1, -2}, 0},
                                           SearchCase{{1, 2, 3}, std::nullopt}, SearchCase{{4, -5, -5}, 1},
                                           SearchCase{{0, 9, 1, 9, 8, 2, -9, 7, -3, 1}, 6}));

// Logs its hooks into the enumerator's log; 2 is what it looks for.
class LoggedSearch : public LinearSearch<int> {
public:
    // The log is held by reference and shared with the enumerator, so hooks and enumerator calls
    // appear in the order they happen. It must outlive the search.
    explicit LoggedSearch(CallLog& log) : _log(log) {}

protected:
    void init() override
    {
        _log.push_back("init");
        // The overrides only add a log entry; the work is still left to the base class.
        LinearSearch::init();
    }
    void body(const int& e) override
    {
        _log.push_back("body");
        LinearSearch::body(e);
    }
    // Not logged, so the expected logs have no entry for the condition.
    bool cond(const int& e) const override { return e == 2; }

private:
    CallLog& _log;
};

TEST(LinearSearch, StopsOnTheMatchWithoutCallingNextForIt)
{
    CallLog log;
    VectorEnumerator<int> en({1, 2, 3}, &log);
    LoggedSearch s(log);
    s.addEnumerator(&en);
    s.run();
    // For 1, current is called twice before body, and next follows. For 2 it is called once, and
    // neither body nor next comes after it.
    EXPECT_EQ(log, (CallLog{"init", "first", "end", "current", "current", "body", "next", "end", "current"}));
    EXPECT_EQ(countCalls(log, "next"), 1);
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.elem(), 2);
    // The enumerator still stands on the match.
    EXPECT_EQ(en.current(), 2);
}

TEST(LinearSearch, WithoutAMatchWalksToTheEnd)
{
    CallLog log;
    VectorEnumerator<int> en({1, 3}, &log);
    LoggedSearch s(log);
    s.addEnumerator(&en);
    s.run();
    EXPECT_FALSE(s.found());
    // One step for each of the two elements, the second of which reaches the end.
    EXPECT_EQ(countCalls(log, "next"), 2);
    EXPECT_EQ(countCalls(log, "body"), 2);
    EXPECT_TRUE(en.end());
}

TEST(LinearSearch, EachRunStartsAfresh)
{
    CallLog log;
    VectorEnumerator<int> withMatch({2});
    VectorEnumerator<int> without({5});
    LoggedSearch s(log);
    s.addEnumerator(&withMatch);
    s.run();
    ASSERT_TRUE(s.found());
    // The same search object gets a new enumerator, whose only element, 5, does not match.
    s.addEnumerator(&without);
    s.run();
    EXPECT_FALSE(s.found());
    EXPECT_EQ(s.elem(), 0); // the earlier match is forgotten
}

TEST(LinearSearch, NothingFoundBeforeTheFirstRun)
{
    CallLog log;
    // Being const, it also shows that found() and elem() can be called on a const search.
    const LoggedSearch s(log);
    EXPECT_FALSE(s.found());
    EXPECT_EQ(s.elem(), 0);
}

class FirstNegativeNumber : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};

TEST(LinearSearch, LeavesAFileEnumeratorOnTheMatch)
{
    TempDir dir;
    // Two negatives stand side by side on purpose: if the first run had also read -5, the second
    // would see only 8 and find nothing.
    SeqInFileEnumerator<int> numbers(dir.write("n.txt", "4 -3 -5 8\n").string());
    FirstNegativeNumber s;
    s.addEnumerator(&numbers);
    s.run();
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.elem(), -3);
    EXPECT_EQ(numbers.current(), -3);

    // Nothing past the match was read: the next run's first() reads the
    // element right after it, which a search that had read on would miss.
    s.run();
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.elem(), -5);
}

// A map's elements are pair<const Key, T>: copy-constructible, not assignable.
class FirstLongName : public LinearSearch<std::pair<const std::string, int>> {
protected:
    // Longer than three letters: Ada does not match, Bela does.
    bool cond(const std::pair<const std::string, int>& e) const override { return e.first.size() > 3; }
};

TEST(LinearSearch, SearchesAMapThroughARangeEnumerator)
{
    // A map is walked in key order, so Bela comes before Cili, which is also long enough.
    const std::map<std::string, int> ages{{"Ada", 36}, {"Bela", 41}, {"Cili", 29}};
    RangeEnumerator people(ages);
    FirstLongName s;
    s.addEnumerator(&people);
    s.run();
    ASSERT_TRUE(s.found());
    EXPECT_EQ(s.elem().first, "Bela");
    EXPECT_EQ(s.elem().second, 41);
}

} // namespace
