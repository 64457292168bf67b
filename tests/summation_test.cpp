// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/summation.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support.hpp"

namespace {

// Sums ints, skipping one value; init() resets, unless told to accumulate.
class IntSum : public Summation<int, int> {
public:
    IntSum() = default;
    explicit IntSum(int* outside) : Summation<int, int>(outside) {}

    int skip = -1;
    bool resetInInit = true;
    std::vector<int> added;

protected:
    void init() override
    {
        if (resetInInit) {
            *_result = 0;
        }
    }
    void add(const int& e) override
    {
        added.push_back(e);
        *_result += e;
    }
    bool cond(const int& e) const override { return e != skip; }
};

// The default cond(): every element reaches add().
class Collect : public Summation<std::string, std::vector<std::string>> {
protected:
    void init() override { _result->clear(); }
    void add(const std::string& e) override { _result->push_back(e); }
};

TEST(Summation, DefaultCondAddsEveryElementInOrder)
{
    VectorEnumerator<std::string> en({"b", "a", "b"});
    Collect c;
    c.addEnumerator(&en);
    c.run();
    EXPECT_EQ(c.result(), (std::vector<std::string>{"b", "a", "b"}));
}

TEST(Summation, FalseCondSkipsOnlyThatElement)
{
    VectorEnumerator<int> en({1, 2, 3});
    IntSum s;
    s.skip = 2;
    s.addEnumerator(&en);
    s.run();
    EXPECT_EQ(s.added, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.result(), 4);
}

TEST(Summation, EmptyEnumerationLeavesWhatInitMade)
{
    VectorEnumerator<std::string> en({});
    Collect c;
    c.addEnumerator(&en);
    c.run();
    EXPECT_TRUE(c.result().empty());
}

// result() returns the Range by value: a caller never holds a reference into
// the summation's own object, so a copy survives later runs and the summation.
static_assert(std::is_same_v<decltype(std::declval<const Collect&>().result()), std::vector<std::string>>);

TEST(Summation, InitDecidesWhetherRunsAccumulate)
{
    VectorEnumerator<int> en({1, 2});
    IntSum s;
    s.addEnumerator(&en);
    s.run();
    s.run();
    EXPECT_EQ(s.result(), 3);

    s.resetInInit = false;
    s.run();
    EXPECT_EQ(s.result(), 6);
}

TEST(Summation, CallerSuppliedResultStaysTheCallers)
{
    auto total = std::make_unique<int>(100);
    {
        VectorEnumerator<int> en({1, 2});
        IntSum s(total.get());
        s.resetInInit = false;
        s.addEnumerator(&en);
        s.run();
        EXPECT_EQ(s.result(), 103);
    }
    // Still ours after the summation died: a double free would be caught by
    // the allocator or the sanitizers when total is freed here.
    EXPECT_EQ(*total, 103);
}

} // namespace
