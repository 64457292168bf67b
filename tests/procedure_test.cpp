// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/procedure.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "support.hpp"

// Pins down the order in which Procedure calls its enumerator and its hooks, and how it treats a
// missing, replaced or null enumerator. RecordingProcedure and VectorEnumerator can append to one
// CallLog, so a single comparison covers the interleaving of both. The compile-time checks keep
// the exception types of different element types apart, so a handler for one does not catch the
// other.
static_assert(!std::is_same_v<Procedure<int>::Exceptions, Procedure<std::string>::Exceptions>,
              "each element type has an error type of its own");
static_assert(Procedure<int>::MISSING_ENUMERATOR == 0);

namespace {

// Logs its hooks into the same log as the enumerator, so the order of every
// call that run() makes is visible; whileCond() is false from stopAt on.
class RecordingProcedure : public Procedure<int> {
public:
    // The log is kept by reference and must outlive the procedure, so the tests declare it first.
    // Without stopAt the walk is never cut short.
    explicit RecordingProcedure(CallLog& log, std::optional<int> stopAt = std::nullopt) : _log(log), _stopAt(stopAt) {}

    // Not cleared by init(), so a second run appends to it.
    std::vector<int> seen;

protected:
    void init() override { _log.push_back("init"); }
    void body(const int& e) override
    {
        _log.push_back("body");
        seen.push_back(e);
    }
    // Leaves no entry in the log, so the sequences expected below do not show it.
    bool whileCond(const int& current) const override { return !(_stopAt && current == *_stopAt); }

private:
    CallLog& _log;
    std::optional<int> _stopAt;
};

TEST(Procedure, RunWithoutEnumeratorThrowsAndCallsNoHook)
{
    CallLog log;
    RecordingProcedure p(log);
    EXPECT_THROW(p.run(), Procedure<int>::Exceptions);
    // EXPECT_THROW has checked only the type; this second run reads the value. The empty log
    // afterwards covers both runs.
    try {
        p.run();
    } catch (Procedure<int>::Exceptions e) {
        EXPECT_EQ(e, Procedure<int>::MISSING_ENUMERATOR);
    }
    EXPECT_TRUE(log.empty());
}

TEST(Procedure, EmptyEnumerationRunsInitAndAsksEndOnce)
{
    CallLog log;
    VectorEnumerator<int> en({}, &log);
    RecordingProcedure p(log);
    p.addEnumerator(&en);
    p.run();
    // No "current": an empty enumeration has no element to ask for, so end() must come first.
    EXPECT_EQ(log, (CallLog{"init", "first", "end"}));
}

TEST(Procedure, WalksEveryElementInOrderWithTheDocumentedCalls)
{
    CallLog log;
    VectorEnumerator<int> en({10, 20, 30}, &log);
    RecordingProcedure p(log);
    p.addEnumerator(&en);
    p.run();

    EXPECT_EQ(p.seen, (std::vector<int>{10, 20, 30}));
    // "current" comes twice per element, once for whileCond() and once for body().
    const CallLog step{"end", "current", "current", "body", "next"};
    CallLog expected{"init", "first"};
    for (int i = 0; i < 3; ++i) {
        expected.insert(expected.end(), step.begin(), step.end());
    }
    expected.push_back("end");
    EXPECT_EQ(log, expected);
    // Three elements need one end() each plus the one that stops the loop, 4 in all; current()
    // comes to 2 * 3.
    EXPECT_EQ(countCalls(log, "end"), 4);
    EXPECT_EQ(countCalls(log, "current"), 6);
    EXPECT_EQ(countCalls(log, "next"), 3);
}

TEST(Procedure, FalseWhileCondEndsTheWalkBeforeThatElement)
{
    CallLog log;
    VectorEnumerator<int> en({1, 2, 3}, &log);
    RecordingProcedure p(log, 2);
    p.addEnumerator(&en);
    p.run();
    EXPECT_EQ(p.seen, (std::vector<int>{1}));
    // The only next() leads from 1 to 2; the walk stops there, with the enumerator still on 2.
    EXPECT_EQ(countCalls(log, "next"), 1);
    EXPECT_EQ(countCalls(log, "body"), 1);
}

TEST(Procedure, SecondRunStartsOverWithInitAndFirst)
{
    CallLog log;
    VectorEnumerator<int> en({4, 5}, &log);
    RecordingProcedure p(log);
    p.addEnumerator(&en);
    p.run();
    p.run();
    EXPECT_EQ(p.seen, (std::vector<int>{4, 5, 4, 5}));
    EXPECT_EQ(countCalls(log, "init"), 2);
    EXPECT_EQ(countCalls(log, "first"), 2);
}

// The enumerators are local objects, so Procedure must only point to them and never delete them.
TEST(Procedure, AddEnumeratorReplacesTheEarlierOneWithoutDestroyingIt)
{
    CallLog log;
    VectorEnumerator<int> a({1});
    VectorEnumerator<int> b({7, 8});
    RecordingProcedure p(log);
    p.addEnumerator(&a);
    p.addEnumerator(&b);
    p.run();
    EXPECT_EQ(p.seen, (std::vector<int>{7, 8}));

    // The first one is still alive and usable.
    a.first();
    EXPECT_EQ(a.current(), 1);
}

TEST(Procedure, NullEnumeratorAfterAValidOneMakesRunThrow)
{
    CallLog log;
    VectorEnumerator<int> en({1});
    RecordingProcedure p(log);
    p.addEnumerator(&en);
    // Null is accepted here and replaces en; the error comes only from run(), before init() could
    // log anything.
    p.addEnumerator(nullptr);
    EXPECT_THROW(p.run(), Procedure<int>::Exceptions);
    EXPECT_TRUE(log.empty());
}

} // namespace
