// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// What a throwing element copy, enumerator or hook leaves behind: the
// exception leaves run() unchanged, every temporary element is destroyed, and
// the pattern keeps the state its hooks had reached. Leaks show up under the
// sanitizer build.

#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/linearsearch.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/summation.hpp"
#include "support.hpp"

namespace {

struct Boom {
    int where;
};

// Counts live objects and copies; the copy (construction or assignment)
// numbered failAt throws Boom{failAt}.
struct Fragile {
    static inline int live = 0;
    static inline int copies = 0;
    static inline int failAt = -1;

    int value = 0;

    Fragile() { ++live; }
    explicit Fragile(int v) : value(v) { ++live; }
    Fragile(const Fragile& o) : value(o.value)
    {
        tick();
        ++live;
    }
    Fragile& operator=(const Fragile& o)
    {
        tick();
        value = o.value;
        return *this;
    }
    ~Fragile() { --live; }

    static void tick()
    {
        const int n = copies++;
        if (n == failAt) {
            throw Boom{n};
        }
    }
    // From now on copies are counted from zero, and copy number n throws.
    static void arm(int n)
    {
        copies = 0;
        failAt = n;
    }
    static void disarm() { failAt = -1; }
};

std::vector<Fragile> fragiles(const std::vector<int>& values)
{
    std::vector<Fragile> out;
    out.reserve(values.size());
    for (int v : values) {
        out.emplace_back(v);
    }
    return out;
}

class Values : public Summation<Fragile, std::vector<int>> {
protected:
    void init() override { _result->clear(); }
    void add(const Fragile& e) override { _result->push_back(e.value); }
};

class Largest : public MaxSearch<Fragile, int> {
public:
    int throwAtValue = -1;

protected:
    int func(const Fragile& e) const override
    {
        if (e.value == throwAtValue) {
            throw Boom{e.value};
        }
        return e.value;
    }
};

class FirstNegative : public LinearSearch<Fragile> {
protected:
    bool cond(const Fragile& e) const override { return e.value < 0; }
};

// Throws Boom from the next() call numbered failAt (counting from zero).
class BrittleEnumerator : public VectorEnumerator<Fragile> {
public:
    BrittleEnumerator(std::vector<Fragile> items, int failAt) : VectorEnumerator(std::move(items)), _failAt(failAt) {}
    void next() override
    {
        if (_calls++ == _failAt) {
            throw Boom{-1};
        }
        VectorEnumerator::next();
    }

private:
    int _calls = 0;
    int _failAt;
};

class ExceptionSafety : public ::testing::Test {
protected:
    void TearDown() override { Fragile::disarm(); }
};

TEST_F(ExceptionSafety, ThrowingElementCopyPassesThroughRunAndLeavesNoTemporary)
{
    // Per element, run() copies twice: once for loopCond(), once for body().
    const std::vector<int> values{10, 20, 30};
    for (int failAt = 0; failAt < 6; ++failAt) {
        VectorEnumerator<Fragile> en(fragiles(values));
        Values sum;
        sum.addEnumerator(&en);
        const int before = Fragile::live;
        Fragile::arm(failAt);
        try {
            sum.run();
            ADD_FAILURE() << "copy " << failAt << " did not throw";
        } catch (const Boom& b) {
            EXPECT_EQ(b.where, failAt);
        }
        Fragile::disarm();
        EXPECT_EQ(Fragile::live, before) << "a temporary element outlived the exception at copy " << failAt;
        const std::vector<int> added(values.begin(), values.begin() + failAt / 2);
        EXPECT_EQ(sum.result(), added) << "copy " << failAt;
    }
}

TEST_F(ExceptionSafety, ThrowingElementCopyLeavesTheCountReached)
{
    // Copies 0 and 1 are the first element's; copy 3 is the second's for
    // body(), so the count stops at the first.
    VectorEnumerator<Fragile> en(fragiles({1, 2, 3}));
    Counting<Fragile> count;
    count.addEnumerator(&en);
    const int before = Fragile::live;
    Fragile::arm(3);
    EXPECT_THROW(count.run(), Boom);
    Fragile::disarm();
    EXPECT_EQ(Fragile::live, before);
    EXPECT_EQ(count.result(), 1U);
}

TEST_F(ExceptionSafety, ThrowingNextKeepsWhatTheSearchHadReached)
{
    BrittleEnumerator en(fragiles({3, 8, 1, 9}), 2);
    Largest search;
    search.addEnumerator(&en);
    const int before = Fragile::live;
    EXPECT_THROW(search.run(), Boom);
    EXPECT_EQ(Fragile::live, before);
    EXPECT_TRUE(search.found());
    EXPECT_EQ(search.opt(), 8);
    EXPECT_EQ(search.optElem().value, 8);
}

TEST_F(ExceptionSafety, ThrowingHookKeepsWhatTheSearchHadReached)
{
    VectorEnumerator<Fragile> en(fragiles({4, 7, 2, 9}));
    Largest search;
    search.throwAtValue = 2;
    search.addEnumerator(&en);
    const int before = Fragile::live;
    EXPECT_THROW(search.run(), Boom);
    EXPECT_EQ(Fragile::live, before);
    EXPECT_EQ(search.opt(), 7);
    EXPECT_EQ(search.optElem().value, 7);
}

TEST_F(ExceptionSafety, ThrowingAssignmentLeavesTheNewValueWithTheOldElement)
{
    // Copies: 0 and 1 for the first element, 2 its assignment into the
    // optimum, 3 and 4 for the second element, 5 its assignment.
    VectorEnumerator<Fragile> en(fragiles({1, 5}));
    Largest search;
    search.addEnumerator(&en);
    const int before = Fragile::live;
    Fragile::arm(5);
    EXPECT_THROW(search.run(), Boom);
    Fragile::disarm();
    EXPECT_EQ(Fragile::live, before);
    EXPECT_TRUE(search.found());
    EXPECT_EQ(search.opt(), 5);
    EXPECT_EQ(search.optElem().value, 1);
}

TEST_F(ExceptionSafety, ThrowingCopyOfTheMatchLeavesTheSearchWithoutOne)
{
    // Copies: 0 and 1 for the first element, 2 the second's for the loop
    // condition, 3 its assignment as the match.
    VectorEnumerator<Fragile> en(fragiles({1, -5}));
    FirstNegative search;
    search.addEnumerator(&en);
    const int before = Fragile::live;
    Fragile::arm(3);
    EXPECT_THROW(search.run(), Boom);
    Fragile::disarm();
    EXPECT_EQ(Fragile::live, before);
    EXPECT_FALSE(search.found());

    search.run();
    ASSERT_TRUE(search.found());
    EXPECT_EQ(search.elem().value, -5);
}

TEST_F(ExceptionSafety, MissingEnumeratorLeavesTheLastRunsStateAlone)
{
    // init() would forget the acceptance; throwing before it keeps it.
    VectorEnumerator<Fragile> en(fragiles({6}));
    Largest search;
    search.addEnumerator(&en);
    search.run();
    ASSERT_TRUE(search.found());
    search.addEnumerator(nullptr);
    EXPECT_THROW(search.run(), Procedure<Fragile>::Exceptions);
    EXPECT_TRUE(search.found());
    EXPECT_EQ(search.optElem().value, 6);
}

} // namespace
