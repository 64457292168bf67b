// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/trace.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <locale>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/groupenumerator.hpp"
#include "patterns/intervalenumerator.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/lineenumerator.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/mergeenumerator.hpp"
#include "patterns/neighbourenumerator.hpp"
#include "patterns/numberedenumerator.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "patterns/summation.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

// The lines of a trace that begin with prefix, each with its newline.
std::string linesStartingWith(const std::string& trace, std::string_view prefix)
{
    // Splits the trace on newlines and puts one back after each line kept, so that the result
    // compares directly with an expected block of text. An empty result means that no line began
    // with the prefix.
    std::string lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // The indentation counts as part of the prefix. With "    cond(" a call four spaces deep
        // matches, while the same call six spaces deep does not, because its fifth character is a
        // space.
        if (line.starts_with(prefix)) {
            lines += line + '\n';
        }
    }
    return lines;
}

// The trace of a P run over e, showing the first shown elements.
template <typename P, typename Item>
std::string traceOver(Enumerator<Item>& e, std::size_t shown = TraceTo::all)
{
    // The stream is declared before the pattern, so it is still alive when the pattern is
    // destroyed. The enumerator belongs to the caller and is left where the run stopped, which
    // lets a test ask afterwards what it stands on.
    std::ostringstream out;
    // The first argument says where the trace goes and how many elements it shows. Nothing follows
    // it here, so P must be constructible without arguments; patterns that need some are built by
    // the tests themselves.
    Traced<P> pattern({out, shown});
    pattern.addEnumerator(&e);
    pattern.run();
    return out.str();
}

// The same over the items, in order.
template <typename P, typename Items>
std::string traceOf(const Items& items, std::size_t shown = TraceTo::all)
{
    // The enumerator needs a name, since traceOver() takes a non-const reference and a temporary
    // cannot bind to it. Items passed as a temporary, such as Ints{}, live until the caller's
    // whole expression ends, which covers the run.
    RangeEnumerator inOrder(items);
    return traceOver<P>(inOrder, shown);
}

// Supplies only the condition and leaves the counting to the base. The test against 0 holds for
// negative numbers too: -2 % 2 is 0, so -2 counts, and -3 % 2 is -1, so -3 does not.
class Evens : public Counting<int> {
protected:
    bool cond(const int& e) const override { return e % 2 == 0; }
};

class Sum : public Summation<int, long> {
protected:
    // Resets the sum at the start of a run, so a second run would not add to the first one's
    // total.
    void init() override { *_result = 0; }
    void add(const int& e) override { *_result += e; }
};

// The condition describes the element looked for, not the ones to walk over. The expected traces
// show whileCond() calling cond() and answering the opposite, so cond(-3) -> true makes
// whileCond(-3) false and ends the loop.
class FirstNegative : public LinearSearch<int> {
protected:
    bool cond(const int& e) const override { return e < 0; }
};

// The best of the numbered elements by their item, the first or the last of
// equals as Compare says.
template <typename Compare>
class Warmest : public MaxSearch<Numbered<int>, int, Compare> {
protected:
    // Only the item is compared. The number stays in the element that is kept, and that is how a
    // test can tell which of two equal items won: {2, 6} or {3, 6}.
    int func(const Numbered<int>& e) const override { return e.item; }
};

// n, n - 1, ..., 1: an enumerator of the program's own.
class Countdown : public Enumerator<int> {
public:
    // Stands on n from the start, and first() returns there, so it can be walked repeatedly. For n
    // below 1 the walk is empty, since end() is true at once.
    explicit Countdown(int n) : _n(n), _i(n) {}
    void first() override { _i = _n; }
    // Steps past the last element without a check: after 1 comes 0, which end() reports. Callers
    // ask end() before current().
    void next() override { --_i; }
    bool end() const override { return _i < 1; }
    int current() const override { return _i; }

private:
    int _n;
    int _i;
};

// The sum of the numbers after the first one, up to the first 0: a loop of
// the program's own, which skips an element in first() and stops in whileCond().
class SumToZero : public Procedure<int> {
public:
    // The answer has a name of its own instead of result(), and the closing line expected for this
    // class gives the element count alone.
    long sum() const { return _sum; }

protected:
    void init() override { _sum = 0; }
    // Asks end() before skipping, since an empty enumeration has no first element to step over.
    // These calls go through the enumerator that the base holds, so the trace shows them nested
    // under first().
    void first() override
    {
        _enor->first();
        if (!_enor->end()) {
            _enor->next();
        }
    }
    // A 0 ends the loop before body() sees it. Over 9 1 0 5 the 9 is skipped, 1 is added, 0 stops
    // the run and 5 is not reached, which gives the sum 1.
    bool whileCond(const int& e) const override { return e != 0; }
    void body(const int& e) override { _sum += e; }

private:
    long _sum = 0;
};

// One input with its complete expected trace. The name becomes the last part of the test's name,
// so it must be unique among the cases and hold only characters that GoogleTest accepts there:
// letters, digits and underscores.
struct SizeCase {
    const char* name;
    Ints values;
    std::string trace;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SizeCase. Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TraceSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TraceSizes, CountingOverARangeShowsEveryCallOfTheRun)
{
    // Compares the whole text, so an extra, missing or reordered call, or a change of indentation,
    // fails the case.
    EXPECT_EQ(traceOf<Evens>(GetParam().values), GetParam().trace);
}

// The loop asks loopCond() once more than it runs body(): the three values give four loopCond()
// blocks and three bodies. Each of these elements is fetched twice, once inside loopCond() for
// whileCond() and once for body(). With no elements current() is not called at all, since end()
// answers first.
INSTANTIATE_TEST_SUITE_P(Trace, TraceSizes,
                         ::testing::Values(SizeCase{"empty", {}, R"(Evens.addEnumerator(enumerator)
run Evens
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Evens -> 0 elements, result() 0
)"},
                                           SizeCase{"one", {4}, R"(Evens.addEnumerator(enumerator)
run Evens
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 4
    whileCond(4) -> true
  loopCond() -> true
  enumerator.current() -> 4
  body(4)
    cond(4) -> true
    add(4)
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Evens -> 1 element, result() 1
)"},
                                           SizeCase{"three", {3, 8, -2}, R"(Evens.addEnumerator(enumerator)
run Evens
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 3
    whileCond(3) -> true
  loopCond() -> true
  enumerator.current() -> 3
  body(3)
    cond(3) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 8
    whileCond(8) -> true
  loopCond() -> true
  enumerator.current() -> 8
  body(8)
    cond(8) -> true
    add(8)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> -2
    whileCond(-2) -> true
  loopCond() -> true
  enumerator.current() -> -2
  body(-2)
    cond(-2) -> true
    add(-2)
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Evens -> 3 elements, result() 2
)"}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(Trace, AStreamEnumeratorReadsAheadInFirstAndNext)
{
    // A stream gives each number once, yet current() is expected to answer 4 twice and then 7
    // twice. Repeated end() and current() calls must therefore not consume input, and tracing them
    // must not either.
    std::stringstream text("4 7");
    StringStreamEnumerator<int> numbers(text);
    std::ostringstream out;
    Traced<Sum> sum(out);
    sum.addEnumerator(&numbers);
    sum.run();
    EXPECT_EQ(sum.result(), 11);
    EXPECT_EQ(out.str(), R"(Sum.addEnumerator(enumerator)
run Sum
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 4
    whileCond(4) -> true
  loopCond() -> true
  enumerator.current() -> 4
  body(4)
    cond(4) -> true
    add(4)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 7
    whileCond(7) -> true
  loopCond() -> true
  enumerator.current() -> 7
  body(7)
    cond(7) -> true
    add(7)
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Sum -> 2 elements, result() 11
)");
}

TEST(Trace, AFileOfLinesShowsEachLineQuotedWithItsCarriageReturn)
{
    // Declared before the enumerator, so it is destroyed after it. On a system that refuses to
    // delete open files, the other order could leave the directory behind unnoticed, because
    // TempDir ignores errors when it removes it.
    const TempDir dir;
    // The file is written in binary mode, so both bytes of each \r\n reach the disk on every
    // platform. The line ends at \n and keeps its \r. The final newline starts no third, empty
    // line: the run counts 2 elements.
    LineEnumerator lines(dir.write("notes.txt", "a\r\n\"b\"\r\n").string());
    EXPECT_EQ(traceOver<Counting<std::string>>(lines), R"(Counting.addEnumerator(enumerator)
run Counting
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> "a\r"
    whileCond("a\r") -> true
  loopCond() -> true
  enumerator.current() -> "a\r"
  body("a\r")
    cond("a\r") -> true
    add("a\r")
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> "\"b\"\r"
    whileCond("\"b\"\r") -> true
  loopCond() -> true
  enumerator.current() -> "\"b\"\r"
  body("\"b\"\r")
    cond("\"b\"\r") -> true
    add("\"b\"\r")
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Counting -> 2 elements, result() 2
)");
}

TEST(Trace, ASearchOverAFileStopsInWhileCondOnTheMatch)
{
    const TempDir dir;
    // Three numbers with the match in the middle, so the test can show both that the search passes
    // over 5 and that it stops before 8.
    SeqInFileEnumerator<int> numbers(dir.write("numbers.txt", "5\n-3\n8\n").string());
    // The matching element reaches whileCond() but neither body() nor next(), which is why the
    // file still stands on it afterwards. It counts as walked, so the closing line says 2
    // elements.
    EXPECT_EQ(traceOver<FirstNegative>(numbers), R"(FirstNegative.addEnumerator(enumerator)
run FirstNegative
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 5
    whileCond(5)
      cond(5) -> false
    whileCond(5) -> true
  loopCond() -> true
  enumerator.current() -> 5
  body(5)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> -3
    whileCond(-3)
      cond(-3) -> true
    whileCond(-3) -> false
  loopCond() -> false
run FirstNegative -> 2 elements, found() true, elem() -3
)");
    // The file stands on the match: 8 was never read.
    EXPECT_EQ(numbers.current(), -3);
}

TEST(Trace, ASearchThatFindsNothingSaysSo)
{
    // With nothing found there is no element to show, so the closing line stops at found() false
    // and leaves elem() out.
    EXPECT_EQ(traceOf<FirstNegative>(Ints{}), R"(FirstNegative.addEnumerator(enumerator)
run FirstNegative
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run FirstNegative -> 0 elements, found() false
)");
}

// Over 4, 6, 6, 1: the first element is kept without a comparison, and the
// tie at the third is a false for Greater and a true for greater_equal.
TEST(Trace, MaxSearchShowsItsComparisonAndWhatItKept)
{
    const Ints temperatures{4, 6, 6, 1};
    RangeEnumerator inOrder(temperatures);
    // The numbering starts at 1, so the two sixes are {2, 6} and {3, 6}. Both searches share this
    // enumerator: the first run exhausts it, and first() in the second goes back to {1, 4}.
    NumberedEnumerator days(inOrder, 1);
    std::ostringstream first;
    Traced<Warmest<Greater<int>>> firstWarmest(first);
    firstWarmest.addEnumerator(&days);
    firstWarmest.run();
    std::ostringstream last;
    Traced<Warmest<std::greater_equal<int>>> lastWarmest(last);
    lastWarmest.addEnumerator(&days);
    lastWarmest.run();

    // The two traces share everything before the tie and everything after it, so only the line
    // that differs is spelled out in the comparisons below. The shared part ends just after
    // cond({3, 6}), where the comparison line belongs.
    const std::string head = R"(Warmest.addEnumerator(enumerator)
run Warmest
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> {1, 4}
    whileCond({1, 4}) -> true
  loopCond() -> true
  enumerator.current() -> {1, 4}
  body({1, 4})
    func({1, 4}) -> 4
    cond({1, 4}) -> true
    kept (the first accepted)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> {2, 6}
    whileCond({2, 6}) -> true
  loopCond() -> true
  enumerator.current() -> {2, 6}
  body({2, 6})
    func({2, 6}) -> 6
    cond({2, 6}) -> true
    compare(6, 4) -> true, kept
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> {3, 6}
    whileCond({3, 6}) -> true
  loopCond() -> true
  enumerator.current() -> {3, 6}
  body({3, 6})
    func({3, 6}) -> 6
    cond({3, 6}) -> true
)";
    // Begins after the tie. In both runs the value kept is 6 by then, whichever element holds it,
    // so compare(1, 6) is the same line for both.
    const std::string tail = R"(  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> {4, 1}
    whileCond({4, 1}) -> true
  loopCond() -> true
  enumerator.current() -> {4, 1}
  body({4, 1})
    func({4, 1}) -> 1
    cond({4, 1}) -> true
    compare(1, 6) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
)";
    // 6 > 6 is false, so the earlier element {2, 6} stays.
    EXPECT_EQ(first.str(), head + "    compare(6, 6) -> false\n" + tail +
                               "run Warmest -> 4 elements, found() true, opt() 6, optElem() {2, 6}\n");
    // 6 >= 6 is true, so the later element replaces the equal one and {3, 6} is the answer. The
    // value of opt() is 6 either way.
    EXPECT_EQ(last.str(), head + "    compare(6, 6) -> true, kept\n" + tail +
                              "run Warmest -> 4 elements, found() true, opt() 6, optElem() {3, 6}\n");
}

TEST(Trace, AnEnumeratorOfTheProgramsOwnIsTracedAsItAnswers)
{
    // Gives 2 and then 1, of which only 2 is even, so the run covers 2 elements with the result 1.
    Countdown countdown(2);
    EXPECT_EQ(traceOver<Evens>(countdown), R"(Evens.addEnumerator(enumerator)
run Evens
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 2
    whileCond(2) -> true
  loopCond() -> true
  enumerator.current() -> 2
  body(2)
    cond(2) -> true
    add(2)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 1
    whileCond(1) -> true
  loopCond() -> true
  enumerator.current() -> 1
  body(1)
    cond(1) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Evens -> 2 elements, result() 1
)");
}

TEST(Trace, AProcedureOfTheProgramsOwnShowsItsHooksAndTheCallsTheyMake)
{
    // The count of 3 covers the skipped 9, the added 1 and the 0 that ended the loop. The 5 is not
    // part of it, because no call stood on it.
    std::stringstream text("9 1 0 5");
    StringStreamEnumerator<int> numbers(text);
    std::ostringstream out;
    Traced<SumToZero> sum(out);
    sum.addEnumerator(&numbers);
    sum.run();
    EXPECT_EQ(sum.sum(), 1);
    EXPECT_EQ(out.str(), R"(SumToZero.addEnumerator(enumerator)
run SumToZero
  init()
  first()
    enumerator.first()
    enumerator.end() -> false
    enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 1
    whileCond(1) -> true
  loopCond() -> true
  enumerator.current() -> 1
  body(1)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 0
    whileCond(0) -> false
  loopCond() -> false
run SumToZero -> 3 elements
)");
}

// Whether some d in [2, n - 1] divides n.
class Divides : public LinearSearch<int> {
public:
    explicit Divides(int n) : _n(n) {}

protected:
    // A divisor of 0 would be undefined behaviour, so the enumerator must not give one. The
    // intervals used here start at 2.
    bool cond(const int& d) const override { return _n % d == 0; }

private:
    int _n;
};

// Counts the primes, each tested by a traced search of its own.
class Primes : public Counting<int> {
public:
    // Keeps the address of the stream, so the stream must outlive the object. It is also what lets
    // cond(), a const method, write to the stream.
    explicit Primes(std::ostream& out) : _out(&out) {}

protected:
    bool cond(const int& e) const override
    {
        // For 2 the interval is [2, 1], which is empty, so the search finds nothing and 2 counts
        // as a prime.
        IntervalEnumerator divisors(2, e - 1);
        // A new search for each number, with a trace of its own. The first argument is the stream
        // for the trace and the second goes to the constructor of Divides.
        Traced<Divides> divides(*_out, e);
        divides.addEnumerator(&divisors);
        divides.run();
        // Finding a divisor means that the number is not a prime, so the answer is turned round: 3
        // has none in [2, 2] and is counted, while 4 is divided by 2 and is not.
        return !divides.found();
    }

private:
    std::ostream* _out;
};

TEST(Trace, ARunInsideAHookIsABlockIndentedUnderIt)
{
    IntervalEnumerator numbers(3, 4);
    std::ostringstream out;
    // The same stream twice: the first receives the trace of the outer run, the second goes to the
    // constructor of Primes for its inner searches. Were they different streams, the inner blocks
    // would not appear inside this trace.
    Traced<Primes> primes(out, out);
    primes.addEnumerator(&numbers);
    primes.run();
    EXPECT_EQ(primes.result(), 1U);
    // A call that makes traced calls is written as an opening line, the nested block and a closing
    // line with the answer, as cond(3) is here. One that makes none, such as add(3), takes a
    // single line. The inner run sits two spaces deeper than the hook that started it.
    EXPECT_EQ(out.str(), R"(Primes.addEnumerator(enumerator)
run Primes
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 3
    whileCond(3) -> true
  loopCond() -> true
  enumerator.current() -> 3
  body(3)
    cond(3)
      Divides.addEnumerator(enumerator)
      run Divides
        init()
        first()
          enumerator.first()
        loopCond()
          enumerator.end() -> false
          enumerator.current() -> 2
          whileCond(2)
            cond(2) -> false
          whileCond(2) -> true
        loopCond() -> true
        enumerator.current() -> 2
        body(2)
        enumerator.next()
        loopCond()
          enumerator.end() -> true
        loopCond() -> false
      run Divides -> 1 element, found() false
    cond(3) -> true
    add(3)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 4
    whileCond(4) -> true
  loopCond() -> true
  enumerator.current() -> 4
  body(4)
    cond(4)
      Divides.addEnumerator(enumerator)
      run Divides
        init()
        first()
          enumerator.first()
        loopCond()
          enumerator.end() -> false
          enumerator.current() -> 2
          whileCond(2)
            cond(2) -> true
          whileCond(2) -> false
        loopCond() -> false
      run Divides -> 1 element, found() true, elem() 2
    cond(4) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Primes -> 2 elements, result() 1
)");
}

// The trace of the primes in [2, last], a run in each hook.
std::string primesTrace(int last)
{
    IntervalEnumerator numbers(2, last);
    std::ostringstream out;
    Traced<Primes> primes(out, out);
    primes.addEnumerator(&numbers);
    primes.run();
    return out.str();
}

// Two threads trace nested runs at once, each to a stream of its own: the
// nesting is each thread's, so each trace is the one a thread alone writes.
TEST(Trace, TracesOnTwoThreadsAtOnceDoNotIndentEachOther)
{
    // Written before the second thread starts, so it is the reference that no other trace can have
    // disturbed.
    const std::string alone = primesTrace(300);
    std::atomic<int> ready = 0;
    // A meeting point: each thread raises the count and then waits until both have, so the two
    // traces start together. Without it one thread could finish before the other began, and the
    // test would pass without any overlap.
    const auto together = [&ready] {
        ++ready;
        while (ready < 2) {
            std::this_thread::yield();
        }
        return primesTrace(300);
    };
    // Written by the other thread and read here only after join(), which orders the two accesses.
    // Reading it earlier would be a data race.
    std::string other;
    std::thread thread([&] { other = together(); });
    const std::string mine = together();
    thread.join();
    EXPECT_EQ(mine, alone);
    EXPECT_EQ(other, alone);
}

TEST(Trace, TwoPatternsOverOneStreamAreTwoBlocksAndTheSecondReadsOn)
{
    std::stringstream text("-1 2");
    // Shared by both patterns. A stream is not rewound: the search stops on -1, and first() of the
    // count then reads the next number, 2, where an enumerator over a range would start again from
    // its first element.
    StringStreamEnumerator<int> numbers(text);
    std::ostringstream out;
    Traced<FirstNegative> search(out);
    search.addEnumerator(&numbers);
    search.run();
    Traced<Counting<int>> rest(out);
    rest.addEnumerator(&numbers);
    rest.run();
    // The second block starts at the left margin again, so a finished run leaves no indentation
    // behind for the next one on the same stream.
    EXPECT_EQ(out.str(), R"(FirstNegative.addEnumerator(enumerator)
run FirstNegative
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> -1
    whileCond(-1)
      cond(-1) -> true
    whileCond(-1) -> false
  loopCond() -> false
run FirstNegative -> 1 element, found() true, elem() -1
Counting.addEnumerator(enumerator)
run Counting
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 2
    whileCond(2) -> true
  loopCond() -> true
  enumerator.current() -> 2
  body(2)
    cond(2) -> true
    add(2)
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Counting -> 1 element, result() 1
)");
}

TEST(Trace, ALongWalkCutAfterItsFirstElementsEndsInOneSummaryLine)
{
    IntervalEnumerator numbers(1, 10000);
    std::ostringstream out;
    // Shows one element and then falls silent. The cut limits only what is written: the walk still
    // covers all 10000 numbers, and the result is the full 5000.
    Traced<Evens> evens({out, 1});
    evens.addEnumerator(&numbers);
    evens.run();
    EXPECT_EQ(evens.result(), 5000U);
    EXPECT_EQ(out.str(), R"(Evens.addEnumerator(enumerator)
run Evens
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 1
    whileCond(1) -> true
  loopCond() -> true
  enumerator.current() -> 1
  body(1)
    cond(1) -> false
  enumerator.next()
  ... cut after 1 element
run Evens -> 10000 elements, result() 5000
)");
    // The cut is a run's: the next run shows its first element again.
    out.str("");
    // The enumerator is still in place from the first run, and the cleared stream receives the
    // trace of this run alone.
    evens.run();
    // Checks that the second element is hidden again, while the next check asks for the first one.
    // Together they show that the limit was neither used up by the first run nor dropped.
    EXPECT_EQ(out.str().find("cond(2)"), std::string::npos);
    EXPECT_NE(out.str().find("  body(1)\n    cond(1) -> false\n"), std::string::npos);
}

TEST(Trace, ACutSilencesTheRunsInsideTheHooksAfterIt)
{
    IntervalEnumerator numbers(2, 5);
    std::ostringstream out;
    // With a limit of 0 the trace is cut before the first element. The searches inside cond() get
    // a stream with no limit of their own, yet they write nothing, since the outer run is past its
    // cut. They still run: 2, 3 and 5 make the result 3.
    Traced<Primes> primes({out, 0}, out);
    primes.addEnumerator(&numbers);
    primes.run();
    EXPECT_EQ(primes.result(), 3U);
    EXPECT_EQ(out.str(), R"(Primes.addEnumerator(enumerator)
run Primes
  init()
  first()
    enumerator.first()
  ... cut after 0 elements
run Primes -> 4 elements, result() 3
)");
}

// An element without <<, and a value without it.
struct Opaque {
    int v = 0;
};
class Positive : public Counting<Opaque> {
protected:
    bool cond(const Opaque& e) const override { return e.v > 0; }
};
// Orders by the number inside, since Opaque has no comparison of its own.
struct ByV {
    bool operator()(const Opaque& l, const Opaque& r) const { return l.v > r.v; }
};
class FirstPositive : public LinearSearch<Opaque> {
protected:
    bool cond(const Opaque& e) const override { return e.v > 0; }
};
class Largest : public MaxSearch<Numbered<Opaque>, Opaque, ByV> {
protected:
    Opaque func(const Numbered<Opaque>& e) const override { return e.item; }
};

TEST(Trace, AnElementWithoutItsOwnOutputShowsItsPositionAndAValueAQuestionMark)
{
    // The element -1 shows as #1 and 5 as #2: positions count from 1 and have nothing to do with
    // the values.
    const std::vector<Opaque> items{{-1}, {5}};
    RangeEnumerator inOrder(items);
    std::ostringstream counted;
    Traced<Positive> positive(counted);
    positive.addEnumerator(&inOrder);
    positive.run();
    EXPECT_EQ(counted.str(), R"(Positive.addEnumerator(enumerator)
run Positive
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> #1
    whileCond(#1) -> true
  loopCond() -> true
  enumerator.current() -> #1
  body(#1)
    cond(#1) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> #2
    whileCond(#2) -> true
  loopCond() -> true
  enumerator.current() -> #2
  body(#2)
    cond(#2) -> true
    add(#2)
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run Positive -> 2 elements, result() 1
)");

    std::ostringstream found;
    // The cut comes before any element, yet the closing line names the match as #2. Positions must
    // therefore go on being counted while nothing is written.
    Traced<FirstPositive> first({found, 0});
    first.addEnumerator(&inOrder);
    first.run();
    EXPECT_EQ(found.str(), R"(FirstPositive.addEnumerator(enumerator)
run FirstPositive
  init()
  first()
    enumerator.first()
  ... cut after 0 elements
run FirstPositive -> 2 elements, found() true, elem() #2
)");

    // Numbers from 7, so that the number and the position of an element differ. The second element
    // is shown as {8, #2}: 8 is its number and #2 stands for the item that has no output. The
    // value of opt() is what func() returned, shown as '?'.
    NumberedEnumerator numbered(inOrder, 7);
    std::ostringstream searched;
    Traced<Largest> largest({searched, 0});
    largest.addEnumerator(&numbered);
    largest.run();
    EXPECT_EQ(searched.str(), R"(Largest.addEnumerator(enumerator)
run Largest
  init()
  first()
    enumerator.first()
  ... cut after 0 elements
run Largest -> 2 elements, found() true, opt() ?, optElem() {8, #2}
)");
}

// The body() lines of a traced count over the elements of in.
template <typename Item>
std::string bodiesOfACount(Enumerator<Item>& in)
{
    // Two spaces are the depth of body() in an outermost run, so this gives one line for each
    // element counted, in order.
    return linesStartingWith(traceOver<Counting<Item>>(in), "  body(");
}

struct ByVAscending {
    bool operator()(const Opaque& l, const Opaque& r) const { return l.v < r.v; }
};

// Each element of an adapter is shown by its parts, as a Numbered is; a part
// without << is the position of its element in the adapter's input (a
// Neighbours', a Merged's) or a '?' (a Group's, which is not walked).
TEST(Trace, TheAdaptersElementsAreShownByTheirParts)
{
    const Ints rising{1, 3, 2};
    RangeEnumerator risingIn(rising);
    // Each element is a pair of neighbours, so three numbers give two pairs: {1, 3} and {3, 2}.
    NeighbourEnumerator pairs(risingIn);
    EXPECT_EQ(bodiesOfACount(pairs), "  body({1, 3})\n  body({3, 2})\n");

    const std::vector<Opaque> opaque{{11}, {12}, {25}};
    RangeEnumerator opaqueIn(opaque);
    NeighbourEnumerator opaquePairs(opaqueIn);
    EXPECT_EQ(bodiesOfACount(opaquePairs), "  body({#1, #2})\n  body({#2, #3})\n");

    const Ints runs{1, 1, 2};
    RangeEnumerator runsIn(runs);
    // Without a key function, equal neighbours form a group. A group shows its key and its first
    // element, then dots whatever its size: the lone 2 reads {2, 2, ...} just as a longer group
    // would, because telling them apart would need a walk.
    GroupEnumerator equal(runsIn);
    EXPECT_EQ(bodiesOfACount(equal), "  body({1, 1, ...})\n  body({2, 2, ...})\n");

    // The key is the tens digit: 11 and 12 share 1, and 25 has 2. The key is an int and is shown,
    // while the first element is an Opaque and becomes '?'.
    GroupEnumerator tens(opaqueIn, [](const Opaque& e) { return e.v / 10; });
    EXPECT_EQ(bodiesOfACount(tens), "  body({1, ?, ...})\n  body({2, ?, ...})\n");
    // A key type that can be compared but has no output, so the key too is shown as '?'. The split
    // is unchanged: 11 and 12 in one group, 25 in the other.
    struct Decade {
        int d = 0;
        bool operator==(const Decade&) const = default;
    };
    GroupEnumerator decades(opaqueIn, [](const Opaque& e) { return Decade{e.v / 10}; });
    EXPECT_EQ(bodiesOfACount(decades), "  body({?, ?, ...})\n  body({?, ?, ...})\n");

    const Ints left{1, 3};
    const Ints right{3, 4};
    RangeEnumerator leftIn(left);
    RangeEnumerator rightIn(right);
    // Both inputs ascend. 1 is only in the first, 3 is in both and gives a single element with
    // both parts, and 4 is only in the second.
    MergeEnumerator merged(leftIn, rightIn);
    EXPECT_EQ(bodiesOfACount(merged), "  body({FIRST, 1})\n  body({BOTH, 3, 3})\n  body({SECOND, 4})\n");

    const std::vector<Opaque> twelve{{12}};
    RangeEnumerator twelveIn(twelve);
    // The comparator must be named, as Opaque has no order of its own. Neither 12 is less than the
    // other, so they meet as BOTH, while 11 and 25 come from the first input alone.
    MergeEnumerator<Opaque, ByVAscending> opaqueMerged(opaqueIn, twelveIn);
    EXPECT_EQ(bodiesOfACount(opaqueMerged), "  body({FIRST, #1})\n  body({BOTH, #2, #2})\n  body({FIRST, #3})\n");
}

// The groups of at least two elements, each walked by cond().
class LongRuns : public Counting<Group<int>> {
protected:
    bool cond(const Group<int>& g) const override
    {
        // Walks the group to its end to learn its size, which the group does not show otherwise.
        // Over a stream this reads the numbers beneath the adapter during the hook, so the adapter
        // must cope with a group already consumed when it moves on.
        auto elements = g.elements();
        int n = 0;
        for (elements.first(); !elements.end(); elements.next()) {
            ++n;
        }
        return n >= 2;
    }
};

// A hook that walks a group reads the stream under the adapter, which the
// trace does not show and reads nothing of: the count is the untraced one.
TEST(Trace, AHookThatWalksAGroupOfAStreamCountsAsUntraced)
{
    // Kept outside the block, where the untraced run has objects of its own. A stream can be read
    // only once, so the traced run below needs a fresh one with the same text.
    std::size_t untraced = 0;
    {
        std::stringstream text("1 1 2 3 3");
        StringStreamEnumerator<int> numbers(text);
        GroupEnumerator groups(numbers);
        LongRuns runs;
        runs.addEnumerator(&groups);
        runs.run();
        untraced = runs.result();
    }
    std::stringstream text("1 1 2 3 3");
    StringStreamEnumerator<int> numbers(text);
    GroupEnumerator groups(numbers);
    std::ostringstream out;
    // Only the first group is shown, but the count must also be right for the groups after the
    // cut. Of the groups 1 1, 2 and 3 3, the first and the last have two elements, which makes 2.
    Traced<LongRuns> runs({out, 1});
    runs.addEnumerator(&groups);
    runs.run();
    EXPECT_EQ(untraced, 2U);
    EXPECT_EQ(runs.result(), untraced);
    EXPECT_EQ(out.str(), R"(LongRuns.addEnumerator(enumerator)
run LongRuns
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> {1, 1, ...}
    whileCond({1, 1, ...}) -> true
  loopCond() -> true
  enumerator.current() -> {1, 1, ...}
  body({1, 1, ...})
    cond({1, 1, ...}) -> true
    add({1, 1, ...})
  enumerator.next()
  ... cut after 1 element
run LongRuns -> 3 elements, result() 2
)");
}

TEST(Trace, CharactersStringsAndDoublesAreShownExactly)
{
    // Four characters: a single quote, a double quote, a backslash and a control byte. Within
    // single quotes the double quote needs no escape, so it is the one shown as it is.
    const std::string_view text = "'\"\\\x01";
    EXPECT_EQ(linesStartingWith(traceOf<Counting<char>>(text), "    cond("), R"(    cond('\'') -> true
    cond('"') -> true
    cond('\\') -> true
    cond('\x01') -> true
)");

    class Total : public Summation<double, double> {
    protected:
        void init() override { *_result = 0; }
        void add(const double& e) override { *_result += e; }
    };
    // The sum of these two doubles is not the double nearest to 0.3. A stream's default six digits
    // would show 0.3 and hide that, while the expected line gives all 17 digits needed to tell the
    // two apart.
    const std::vector<double> tenths{0.1, 0.2};
    RangeEnumerator numbers(tenths);
    std::ostringstream sum;
    Traced<Total> total({sum, 0});
    total.addEnumerator(&numbers);
    total.run();
    EXPECT_NE(sum.str().find("run Total -> 2 elements, result() 0.30000000000000004\n"), std::string::npos);
}

// A tab, a NUL and DEL are escaped in a string as in a character; a byte from
// 0x80 on is kept, so that UTF-8 reads as it is.
TEST(Trace, StringsEscapeEveryControlByteAndKeepTheOthers)
{
    // The second string gives its length, since a NUL would otherwise end it at once. In the last
    // one \xc3\xa9 is a two-byte UTF-8 character, and the final \xe9 is a lone byte that is no
    // valid UTF-8; both are kept as they are.
    const std::vector<std::string> lines{"a\tb", std::string("\0\x7f", 2), "\xc3\xa9t\xe9"};
    EXPECT_EQ(linesStartingWith(traceOf<Counting<std::string>>(lines), "    cond("),
              "    cond(\"a\\tb\") -> true\n"
              "    cond(\"\\x00\\x7f\") -> true\n"
              "    cond(\"\xc3\xa9t\xe9\") -> true\n");
    // The length is given here as well, for the same reason: the first of the four bytes is a NUL.
    const std::string_view bytes("\0\x7f\t\xe9", 4);
    EXPECT_EQ(linesStartingWith(traceOf<Counting<char>>(bytes), "    cond("), "    cond('\\x00') -> true\n"
                                                                              "    cond('\\x7f') -> true\n"
                                                                              "    cond('\\t') -> true\n"
                                                                              "    cond('\xe9') -> true\n");
    // Short numbers stay short, 2.5 and not a row of digits, and negative zero keeps its sign,
    // which a comparison with 0 would not reveal.
    const std::vector<double> numbers{2.5, 1e300, -0.0};
    EXPECT_EQ(linesStartingWith(traceOf<Counting<double>>(numbers), "    cond("), R"(    cond(2.5) -> true
    cond(1e+300) -> true
    cond(-0) -> true
)");
}

// A reading whose << writes its number, as the stream's locale says.
struct Reading {
    int value = 0;
};
std::ostream& operator<<(std::ostream& out, const Reading& r)
{
    // Writes through the stream given, so that stream's locale decides on the separators.
    return out << r.value;
}

// Groups of three digits, as a locale of a user's may write numbers.
class Thousands : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    // The string holds the byte 3, not the digit '3', whose character code would ask for groups of
    // 51 digits. The last size given repeats, so longer numbers are split throughout.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Trace, AnElementsOwnOutputIsWrittenInTheClassicLocaleWhateverTheGlobalOne)
{
    // The new locale takes ownership of the facet and deletes it when the last locale using it is
    // gone. The previous global locale is returned and kept for restoring.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Thousands));
    // A stream takes the global locale when it is constructed, so this one must be made after the
    // change.
    std::ostringstream grouped;
    grouped << Reading{12345};
    const std::vector<Reading> readings{{12345}};
    const std::string trace = traceOf<Counting<Reading>>(readings);
    // Restored before the checks: a failing ASSERT_EQ returns from the test at once and would
    // otherwise leave the changed locale to the tests that follow.
    std::locale::global(before);
    // Makes sure that the changed locale really groups digits. If it did not, the next check would
    // pass without proving anything.
    ASSERT_EQ(grouped.str(), "12,345");
    EXPECT_EQ(linesStartingWith(trace, "    cond("), "    cond(12345) -> true\n");
}

// An angler's catch, whose << writes a line of its own, and quotes as they are.
struct Catch {
    std::string angler;
    int fish = 0;
};
std::ostream& operator<<(std::ostream& out, const Catch& c)
{
    return out << c.angler << ": " << c.fish << '\n';
}

// Each call stays one line: an element's own output shows its control bytes
// escaped, as a string does, and everything else as written.
TEST(Trace, AnElementsOwnOutputStaysOnTheLineOfItsCall)
{
    // The name holds quotes, a tab and a backslash, and the output adds a newline. Only the tab
    // and the newline come out escaped; the quotes and the backslash stay as written, unlike in a
    // string element, which is shown in quotes.
    const std::vector<Catch> catches{{"Anna \"A\"\t\\", 3}};
    EXPECT_EQ(linesStartingWith(traceOf<Counting<Catch>>(catches), "    cond("),
              "    cond(Anna \"A\"\\t\\: 3\\n) -> true\n");
}

// A value whose << writes nothing.
struct Blank {};
std::ostream& operator<<(std::ostream& out, const Blank& /*b*/)
{
    return out;
}

// An answer that shows as nothing is still an answer: the arrow stands.
TEST(Trace, AResultThatShowsAsNothingKeepsItsArrow)
{
    const std::vector<Blank> blanks{{}};
    // current() is called once inside loopCond(), four spaces deep, and once by the loop itself,
    // two spaces deep. The prefix picks the first kind, so a single line is expected, ending in
    // the space after the arrow.
    EXPECT_EQ(linesStartingWith(traceOf<Counting<Blank>>(blanks), "    enumerator.current("),
              "    enumerator.current() -> \n");
}

// The largest even number: odd ones are rejected by cond() after func().
class LargestEven : public MaxSearch<int, int> {
protected:
    int func(const int& e) const override { return e; }
    bool cond(const int& e) const override { return e % 2 == 0; }
};

// A rejected element, before the first accepted one or after it, shows no
// comparison; a search that accepts none says found() false.
TEST(Trace, MaxSearchComparesOnlyTheElementsThatCondAccepts)
{
    // 5 is larger than 4 but odd, so it is rejected without being compared. 4 is the first
    // accepted element, with nothing to compare it with, so no compare() line appears in the whole
    // run.
    EXPECT_EQ(traceOf<LargestEven>(Ints{3, 4, 5}), R"(LargestEven.addEnumerator(enumerator)
run LargestEven
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 3
    whileCond(3) -> true
  loopCond() -> true
  enumerator.current() -> 3
  body(3)
    func(3) -> 3
    cond(3) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 4
    whileCond(4) -> true
  loopCond() -> true
  enumerator.current() -> 4
  body(4)
    func(4) -> 4
    cond(4) -> true
    kept (the first accepted)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 5
    whileCond(5) -> true
  loopCond() -> true
  enumerator.current() -> 5
  body(5)
    func(5) -> 5
    cond(5) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run LargestEven -> 3 elements, found() true, opt() 4, optElem() 4
)");
    // The only number is odd, so nothing is accepted, and the closing line leaves out opt() and
    // optElem(), which would have no value to show.
    EXPECT_EQ(traceOf<LargestEven>(Ints{7}, 0), R"(LargestEven.addEnumerator(enumerator)
run LargestEven
  init()
  first()
    enumerator.first()
  ... cut after 0 elements
run LargestEven -> 1 element, found() false
)");
}

// The sum of at most two numbers after a header number, which first() reads
// without asking end(): a loop of the program's own, with its own loopCond(),
// which never calls whileCond().
class TwoAfterTheHeader : public Procedure<int> {
protected:
    void init() override { _taken = 0; }
    // Needs at least one element, since current() is read without asking end(). The trace shows
    // these three calls directly under first().
    void first() override
    {
        _enor->first();
        _header = _enor->current();
        _enor->next();
    }
    // Asks end() first and then its own counter. It never fetches an element, so under loopCond()
    // the trace shows an end() line and nothing else.
    bool loopCond() const override { return !_enor->end() && _taken < 2; }
    void body(const int& e) override
    {
        ++_taken;
        _sum += e;
    }

private:
    int _taken = 0;
    int _header = 0;
    long _sum = 0;
};

// The walk counts the header, which only current() stood on, and the number
// at which loopCond() stopped, which only end() stood on.
TEST(Trace, AnOwnLoopCondIsTracedAsItCallsAndTheWalkCountsWhatEachCallStoodOn)
{
    // Four elements are counted: the header 9, the added 1 and 2, and the 3 at which the counter
    // ended the loop.
    EXPECT_EQ(traceOf<TwoAfterTheHeader>(Ints{9, 1, 2, 3}), R"(TwoAfterTheHeader.addEnumerator(enumerator)
run TwoAfterTheHeader
  init()
  first()
    enumerator.first()
    enumerator.current() -> 9
    enumerator.next()
  loopCond()
    enumerator.end() -> false
  loopCond() -> true
  enumerator.current() -> 1
  body(1)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
  loopCond() -> true
  enumerator.current() -> 2
  body(2)
  enumerator.next()
  loopCond()
    enumerator.end() -> false
  loopCond() -> false
run TwoAfterTheHeader -> 4 elements
)");
    // Only the header is there, and end() is true after it, so the count is 1 although body()
    // never runs. The cut does not change what is counted.
    EXPECT_EQ(traceOf<TwoAfterTheHeader>(Ints{9}, 0), R"(TwoAfterTheHeader.addEnumerator(enumerator)
run TwoAfterTheHeader
  init()
  first()
    enumerator.first()
  ... cut after 0 elements
run TwoAfterTheHeader -> 1 element
)");
}

TEST(Trace, PairsAndCStringsAreShownByTheirParts)
{
    // A map gives its entries in the order of their keys, as pairs whose key is const. That is why
    // the element type of the count below is spelled with a const string.
    const std::map<std::string, int> catches{{"anna", 3}, {"bela", 0}};
    RangeEnumerator entries(catches);
    std::ostringstream pairs;
    Traced<Counting<std::pair<const std::string, int>>> anglers(pairs);
    anglers.addEnumerator(&entries);
    anglers.run();
    EXPECT_NE(pairs.str().find("  body({\"anna\", 3})\n    cond({\"anna\", 3}) -> true\n"), std::string::npos);
    EXPECT_NE(pairs.str().find("    cond({\"bela\", 0}) -> true\n"), std::string::npos);

    // Writing a null character pointer to a stream is undefined behaviour, so the trace must treat
    // it separately. It is shown as nullptr without quotes, which keeps it apart from a string
    // with that text.
    const std::vector<const char*> words{"a b", nullptr};
    RangeEnumerator pointers(words);
    std::ostringstream strings;
    Traced<Counting<const char*>> count(strings);
    count.addEnumerator(&pointers);
    count.run();
    EXPECT_NE(strings.str().find("    cond(\"a b\") -> true\n"), std::string::npos);
    EXPECT_NE(strings.str().find("    cond(nullptr) -> true\n"), std::string::npos);
}

TEST(Trace, ARunWithoutAnEnumeratorThrowsAsUntraced)
{
    std::ostringstream out;
    Traced<Evens> evens(out);
    // Tracing must not hide the failure or change the type of the exception. The run ends before
    // any hook is called, and its single line has no opening line before it.
    EXPECT_THROW(evens.run(), Procedure<int>::Exceptions);
    EXPECT_EQ(out.str(), "run Evens -> 0 elements, throws\n");
    // Adding a null pointer is accepted and traced as such, and it leaves the pattern as it was
    // without an enumerator: the next run throws again.
    evens.addEnumerator(nullptr);
    EXPECT_THROW(evens.run(), Procedure<int>::Exceptions);
    EXPECT_EQ(out.str(), "run Evens -> 0 elements, throws\n"
                         "Evens.addEnumerator(nullptr)\n"
                         "run Evens -> 0 elements, throws\n");
}

// A pattern that takes its enumerator when it is made.
class EvensOf : public Evens {
public:
    // This call happens while the pattern is still being constructed, so no addEnumerator line is
    // expected. The calls on the enumerator must be traced all the same.
    explicit EvensOf(Enumerator<int>& numbers) { addEnumerator(&numbers); }
};

TEST(Trace, AnEnumeratorAddedByThePatternsOwnConstructorIsTracedToo)
{
    Countdown countdown(1);
    std::ostringstream out;
    Traced<EvensOf> evens(out, countdown);
    evens.run();
    EXPECT_EQ(out.str(), R"(run EvensOf
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 1
    whileCond(1) -> true
  loopCond() -> true
  enumerator.current() -> 1
  body(1)
    cond(1) -> false
  enumerator.next()
  loopCond()
    enumerator.end() -> true
  loopCond() -> false
run EvensOf -> 1 element, result() 0
)");
}

// A search that says, when it dies, whether its enumerator had elements left.
class SaysWhatIsLeft : public FirstNegative {
public:
    explicit SaysWhatIsLeft(bool& left) : _left(&left) {}
    // A copy would write to the same flag a second time when it died, so copying is ruled out.
    SaysWhatIsLeft(const SaysWhatIsLeft&) = delete;
    SaysWhatIsLeft& operator=(const SaysWhatIsLeft&) = delete;
    // Runs for an object that was never given an enumerator as well, hence the check for null
    // before end().
    ~SaysWhatIsLeft() override { *_left = _enor != nullptr && !_enor->end(); }

private:
    bool* _left;
};

// The pattern's own destructor, which runs after the trace is gone, finds the
// enumerator it was given, untraced.
TEST(Trace, ThePatternsOwnDestructorStillFindsItsEnumerator)
{
    const Ints numbers{-1, 2};
    RangeEnumerator inOrder(numbers);
    bool left = false;
    std::ostringstream out;
    {
        // The inner block makes the search die before the flag is checked. The enumerator, the
        // flag and the stream are declared outside, because the destructor still uses them.
        Traced<SaysWhatIsLeft> search({out, 0}, left);
        search.addEnumerator(&inOrder);
        search.run();
    }
    // The search stopped on -1 without stepping past it, so end() is still false when the
    // destructor asks.
    EXPECT_TRUE(left);
    EXPECT_EQ(out.str(), R"(SaysWhatIsLeft.addEnumerator(enumerator)
run SaysWhatIsLeft
  init()
  first()
    enumerator.first()
  ... cut after 0 elements
run SaysWhatIsLeft -> 1 element, found() true, elem() -1
)");
}

class NoZero : public Counting<int> {
protected:
    bool cond(const int& e) const override
    {
        // Throws from inside a hook, at the deepest level that the trace of a simple count
        // reaches.
        if (e == 0) {
            throw std::domain_error("zero");
        }
        return true;
    }
};

TEST(Trace, AHookThatThrowsShowsWhereAndTheExceptionPassesThrough)
{
    const Ints numbers{1, 0};
    RangeEnumerator inOrder(numbers);
    std::ostringstream out;
    Traced<NoZero> count(out);
    count.addEnumerator(&inOrder);
    EXPECT_THROW(count.run(), std::domain_error);
    const std::string trace = out.str();
    // Each call that was open is closed in turn with "-> throws", from cond() out to the run. The
    // element that failed is counted, so the closing line says 2 elements.
    EXPECT_NE(trace.find("  body(0)\n    cond(0) -> throws\n  body(0) -> throws\nrun NoZero -> 2 elements, throws\n"),
              std::string::npos)
        << trace;
}

// 1, 2, 3, whose next() throws when asked past 2, once.
class FailsOnce : public Enumerator<int> {
public:
    // Goes back to 1 but leaves the failure flag as it is, so a second walk over the same object
    // gets past 2.
    void first() override { _i = 1; }
    void next() override
    {
        // Throws before moving, so the position stays at 2. The flag is set first, since nothing
        // after the throw would run.
        if (_i == 2 && !_failed) {
            _failed = true;
            throw std::runtime_error("read");
        }
        ++_i;
    }
    bool end() const override { return _i > 3; }
    int current() const override { return _i; }

private:
    int _i = 1;
    bool _failed = false;
};

// An enumerator that throws after the cut: the depth and the cut are restored
// on the way out, so the next run is traced afresh.
TEST(Trace, AnEnumeratorThatThrowsAfterTheCutLeavesTheNextRunTracedAfresh)
{
    FailsOnce numbers;
    std::ostringstream out;
    Traced<Evens> evens({out, 1});
    evens.addEnumerator(&numbers);
    // The exception comes from next() at 2, when the trace is already silent. No line shows the
    // call itself, but the closing line still reports the 2 elements reached and the throw.
    EXPECT_THROW(evens.run(), std::runtime_error);
    EXPECT_EQ(out.str(), R"(Evens.addEnumerator(enumerator)
run Evens
  init()
  first()
    enumerator.first()
  loopCond()
    enumerator.end() -> false
    enumerator.current() -> 1
    whileCond(1) -> true
  loopCond() -> true
  enumerator.current() -> 1
  body(1)
    cond(1) -> false
  enumerator.next()
  ... cut after 1 element
run Evens -> 2 elements, throws
)");
    out.str("");
    evens.run();
    EXPECT_EQ(evens.result(), 1U);
    // The prefix has no spaces, so it matches only lines at the left margin. Had the failed run
    // left its depth behind, these lines would be indented and the check would find nothing.
    EXPECT_EQ(linesStartingWith(out.str(), "run"), "run Evens\nrun Evens -> 3 elements, result() 1\n");
    // Only the first element is shown again: the limit of 1 applies afresh to this run.
    EXPECT_EQ(linesStartingWith(out.str(), "  body"), "  body(1)\n");
}

// A class template's name is shown without its arguments, the same with
// every compiler; so is a class declared inside a function.
TEST(Trace, TheRunIsNamedAfterTheClassAlone)
{
    struct Local : Counting<int> {};
    std::ostringstream out;
    Traced<Local> local(out);
    Traced<Warmest<std::greater_equal<int>>> warmest(out);
    const Ints none;
    RangeEnumerator numbers(none);
    local.addEnumerator(&numbers);
    // Neither pattern is run. The name already appears in the line for addEnumerator(), which is
    // enough to check it.
    warmest.addEnumerator(nullptr);
    EXPECT_EQ(out.str(), "Local.addEnumerator(enumerator)\nWarmest.addEnumerator(nullptr)\n");
}

// A count of fields between separators, a class template of a character.
template <char Separator>
class Fields : public Counting<std::string> {
};

// A '>' among the template arguments ends none of them, and a class without a
// name is named so, the same with GCC and Clang.
TEST(Trace, AnyClassIsNamedAlikeByEveryCompiler)
{
    // The struct has no name, so its type can be reached only through this variable and decltype.
    // The object itself is not used, hence the attribute.
    [[maybe_unused]] struct : Counting<int> {
    } unnamed;
    std::ostringstream out;
    Traced<Fields<'>'>> fields(out);
    Traced<decltype(unnamed)> count(out);
    fields.addEnumerator(nullptr);
    count.addEnumerator(nullptr);
    EXPECT_EQ(out.str(), "Fields.addEnumerator(nullptr)\n(unnamed).addEnumerator(nullptr)\n");
}

// MSVC's signatures, which no build here compiles, are read as GCC's and Clang's.
TEST(Trace, AClassIsNamedFromMsvcsSignatureOfIt)
{
    using patterns::detail::classNameIn;
    const std::string prefix = "const char *__cdecl patterns::detail::signature<";
    EXPECT_EQ(classNameIn(prefix + "class Evens>(void)"), "Evens");
    // The scope, the template arguments and the spaces between closing brackets all have to go,
    // which leaves the bare class name.
    EXPECT_EQ(classNameIn(prefix + "class `anonymous namespace'::Warmest<struct std::greater_equal<int> > >(void)"),
              "Warmest");
    // A class declared inside a function carries that function's whole signature as its scope,
    // with brackets and parentheses of its own. Only what follows the last scope is the name.
    EXPECT_EQ(classNameIn(prefix + "struct `void __cdecl f(class std::basic_string<char>)'::`2'::Local>(void)"),
              "Local");
    // The argument here is the character code of '>', written as a number, so no stray bracket
    // appears in this form.
    EXPECT_EQ(classNameIn(prefix + "struct Fields<62> >(void)"), "Fields");
    EXPECT_EQ(classNameIn(prefix + "struct <unnamed-type-unnamed> >(void)"), "(unnamed)");
}

// The calls of the hooks and of the enumerator, in order, into one log.
class LoggedEvens : public Counting<int> {
public:
    explicit LoggedEvens(CallLog& log) : _log(&log) {}

protected:
    void init() override
    {
        _log->push_back("init");
        // The base does the actual counting, so init() and add() must pass the call on. Without
        // that the result would be wrong, traced or not.
        Counting<int>::init();
    }
    bool cond(const int& e) const override
    {
        _log->push_back("cond");
        return e % 2 == 0;
    }
    void add(const int& e) override
    {
        _log->push_back("add");
        Counting<int>::add(e);
    }

private:
    CallLog* _log;
};

class LoggedSearch : public LinearSearch<int> {
public:
    explicit LoggedSearch(CallLog& log) : _log(&log) {}

protected:
    bool cond(const int& e) const override
    {
        _log->push_back("cond");
        return e > 5;
    }

private:
    CallLog* _log;
};

// A comparator that logs each call, where a test points it.
CallLog* comparisons = nullptr;
// The pattern is given the comparator as a type only, so a log cannot be handed to its
// constructor. The pointer above takes its place and must be set before the first comparison.
struct LoggedGreater {
    bool operator()(const int& l, const int& r) const
    {
        comparisons->push_back("compare");
        return l > r;
    }
};
class LoggedBest : public MaxSearch<int, int, LoggedGreater> {
public:
    explicit LoggedBest(CallLog& log) : _log(&log) {}

protected:
    int func(const int& e) const override
    {
        _log->push_back("func");
        // Compares by the last digit, which makes it easy to build ties: 3 and 13 both give 3.
        return e % 10;
    }
    bool cond(const int& e) const override
    {
        _log->push_back("cond");
        return e > 0;
    }

private:
    CallLog* _log;
};

class LoggedProcedure : public SumToZero {
public:
    explicit LoggedProcedure(CallLog& log) : _log(&log) {}

protected:
    void body(const int& e) override
    {
        _log->push_back("body");
        SumToZero::body(e);
    }

private:
    CallLog* _log;
};

// The log and the answer of one run of P over values, traced or not.
template <typename P, typename Answer>
std::pair<CallLog, std::string> runLogged(const Ints& values, bool traced, Answer answer)
{
    CallLog log;
    // Set anew for each run, because the log is local and dies with this call. The hooks, the
    // comparator and the enumerator all write to this one log, so it records their order relative
    // to each other as well.
    comparisons = &log;
    VectorEnumerator<int> numbers(values, &log);
    std::ostringstream out;
    if (traced) {
        // The log after the stream goes to the constructor of P, just as in the untraced branch.
        // The text of the trace is not looked at here.
        Traced<P> pattern(out, log);
        pattern.addEnumerator(&numbers);
        pattern.run();
        // The answer is read from the pattern while it is alive, and the log is copied into the
        // pair returned.
        return {log, answer(pattern)};
    }
    P pattern(log);
    pattern.addEnumerator(&numbers);
    pattern.run();
    return {log, answer(pattern)};
}

class TraceChangesNothing : public ::testing::TestWithParam<Ints> {};

TEST_P(TraceChangesNothing, EachHookAndEnumeratorCallIsMadeOnceAsUntraced)
{
    const auto count = [](const LoggedEvens& p) { return std::to_string(p.result()); };
    // Both parts of the pair must agree: the same calls in the same order, and the same answer.
    EXPECT_EQ(runLogged<LoggedEvens>(GetParam(), true, count), runLogged<LoggedEvens>(GetParam(), false, count));
    const auto match = [](const LoggedSearch& p) { return p.found() ? std::to_string(p.elem()) : "none"; };
    EXPECT_EQ(runLogged<LoggedSearch>(GetParam(), true, match), runLogged<LoggedSearch>(GetParam(), false, match));
    const auto sum = [](const LoggedProcedure& p) { return std::to_string(p.sum()); };
    EXPECT_EQ(runLogged<LoggedProcedure>(GetParam(), true, sum), runLogged<LoggedProcedure>(GetParam(), false, sum));
    const auto best = [](const LoggedBest& p) {
        // Shows the element and its value. For 3, 0, 8, 12, -4, 6, 0, 9 the accepted numbers have
        // the values 3, 8, 2, 6 and 9, so 9 wins with the value 9.
        return p.found() ? std::to_string(p.optElem()) + " " + std::to_string(p.opt()) : "none";
    };
    EXPECT_EQ(runLogged<LoggedBest>(GetParam(), true, best), runLogged<LoggedBest>(GetParam(), false, best));
}

// No two accepted elements of these have the same func() value.
INSTANTIATE_TEST_SUITE_P(Trace, TraceChangesNothing,
                         ::testing::Values(Ints{}, Ints{7}, Ints{3, 0, 8, 12, -4, 6, 0, 9}, Ints{-5, -1}));

TEST(Trace, ATieOfMaxSearchIsToldByOneMoreCallOfTheComparator)
{
    const auto best = [](const LoggedBest& p) { return std::to_string(p.optElem()); };
    // The values are 3, 3 and 2. The first element is kept without a comparison, so an untraced
    // run compares twice. The tie at 13 costs the traced run one call more, and both keep 3, since
    // 3 > 3 is false.
    const Ints ties{3, 13, 2};
    const auto [traced, tracedBest] = runLogged<LoggedBest>(ties, true, best);
    const auto [untraced, untracedBest] = runLogged<LoggedBest>(ties, false, best);
    EXPECT_EQ(tracedBest, untracedBest);
    EXPECT_EQ(countCalls(untraced, "compare"), 2);
    EXPECT_EQ(countCalls(traced, "compare"), 3);
}

} // namespace
