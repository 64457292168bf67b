// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/counting.hpp"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/seqinfileenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

// Overrides only cond(), so the walk and the tally stay those of the base class; a plain
// Counting<int> accepts every element.
class Evens : public Counting<int> {
protected:
    // Comparing with 0 also works for negative numbers: -3 % 2 is -1 in C++, so a test against 1
    // would misjudge them.
    bool cond(const int& e) const override { return e % 2 == 0; }
};

struct CountCase {
    Ints values;
    std::size_t all;
    std::size_t evens;
};

// GoogleTest finds this by argument-dependent lookup and then shows just the input values of a
// failing case.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.values);
}

class CountingCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountingCases, CountsEveryElementOrThoseThatPassCond)
{
    VectorEnumerator<int> en(GetParam().values);
    Counting<int> all;
    all.addEnumerator(&en);
    all.run();
    EXPECT_EQ(all.result(), GetParam().all);

    // The enumerator was left at its end by the previous run, so this count is right only if run()
    // starts the walk again.
    Evens evens;
    evens.addEnumerator(&en);
    evens.run();
    EXPECT_EQ(evens.result(), GetParam().evens);
}

INSTANTIATE_TEST_SUITE_P(ZeroToN, CountingCases,
                         ::testing::Values(CountCase{{}, 0, 0}, CountCase{{1}, 1, 0}, CountCase{{2}, 1, 1},
                                           CountCase{{2, 3}, 2, 1}, CountCase{{4, 4, 4}, 3, 3},
                                           CountCase{{0, -2, 7, 9, 10, -3, 6}, 7, 4}));

// A count carried over from the first run would give 6 instead of 3. The empty enumerator then
// takes the place of the first one, and its run must still bring the old 3 down to 0.
TEST(Counting, EachRunStartsFromZero)
{
    VectorEnumerator<int> en({1, 2, 3});
    Counting<int> c;
    c.addEnumerator(&en);
    c.run();
    c.run();
    EXPECT_EQ(c.result(), 3U);

    VectorEnumerator<int> none({});
    c.addEnumerator(&none);
    c.run();
    EXPECT_EQ(c.result(), 0U);
}

// The even numbers are 8, -4 and 10; line breaks and the blank line merely separate numbers.
TEST(Counting, CountsTheEvenNumbersOfAFile)
{
    TempDir dir;
    SeqInFileEnumerator<int> numbers(dir.write("n.txt", "3 8\n-4 5\n\n10 7\n").string());
    Evens evens;
    evens.addEnumerator(&numbers);
    evens.run();
    EXPECT_EQ(evens.result(), 3U);
    EXPECT_FALSE(numbers.formatError());
}

} // namespace
