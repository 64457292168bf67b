// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/collecting.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Ints = std::vector<int>;

class Positives : public Collecting<int> {
protected:
    bool cond(const int& e) const override { return e > 0; }
};

struct CollectCase {
    Ints values;
    Ints all;
    Ints positives;
};

class CollectingSizes : public ::testing::TestWithParam<CollectCase> {};

TEST_P(CollectingSizes, CollectsEveryElementOrThoseThatPassCondInOrder)
{
    VectorEnumerator<int> en(GetParam().values);
    Collecting<int> all;
    all.addEnumerator(&en);
    all.run();
    EXPECT_EQ(all.collected(), GetParam().all);
    EXPECT_EQ(all.result(), GetParam().all);
    Positives positives;
    positives.addEnumerator(&en);
    positives.run();
    EXPECT_EQ(positives.collected(), GetParam().positives);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroOneTwoN, CollectingSizes,
    ::testing::Values(CollectCase{{}, {}, {}}, CollectCase{{4}, {4}, {4}}, CollectCase{{-4}, {-4}, {}},
                      CollectCase{{3, -1}, {3, -1}, {3}}, CollectCase{{2, 2}, {2, 2}, {2, 2}},
                      CollectCase{{5, 0, -2, 5, 9, -7, 1}, {5, 0, -2, 5, 9, -7, 1}, {5, 5, 9, 1}}));

// collected() is the vector itself: the same object on every call, read again
// by a RangeEnumerator, and what the next run() leaves in it. result() is a
// copy that a later run does not change.
TEST(Collecting, CollectedIsTheVectorItselfAndResultACopy)
{
    const Ints first{1, 2, 3};
    RangeEnumerator one(first);
    Collecting<int> c;
    c.addEnumerator(&one);
    c.run();
    const std::vector<int>& seen = c.collected();
    EXPECT_EQ(&seen, &c.collected());
    const Ints copy = c.result();
    RangeEnumerator again(c.collected());
    Counting<int> count;
    count.addEnumerator(&again);
    count.run();
    EXPECT_EQ(count.result(), 3U);

    const Ints second{9};
    RangeEnumerator two(second);
    c.addEnumerator(&two);
    c.run(); // starts from an empty vector
    EXPECT_EQ(seen, (Ints{9}));
    EXPECT_EQ(copy, (Ints{1, 2, 3}));
}

// Over a RangeEnumerator each run collects everything again.
TEST(Collecting, ARunOverARangeCollectsItAllAgain)
{
    const std::vector<std::string> words{"a", "bb", "a"};
    RangeEnumerator en(words);
    Collecting<std::string> c;
    c.addEnumerator(&en);
    c.run();
    c.run();
    EXPECT_EQ(c.collected(), words);
}

// Over a stream enumerator the first run reads it all; a second one reads on,
// past the end, and collects nothing.
TEST(Collecting, ASecondRunOverAFileCollectsNothing)
{
    TempDir dir;
    SeqInFileEnumerator<int> file(dir.write("n.txt", "7 -3\n12\n").string());
    Collecting<int> c;
    c.addEnumerator(&file);
    c.run();
    EXPECT_EQ(c.collected(), (Ints{7, -3, 12}));
    EXPECT_EQ(file.endedBy(), EndedBy::END_OF_INPUT);
    c.run();
    EXPECT_TRUE(c.collected().empty());
}

// A walk that stops on a malformed item has collected what stood before it.
TEST(Collecting, AMalformedItemEndsTheCollection)
{
    std::stringstream ss("4 5 5x 6");
    StringStreamEnumerator<int> en(ss);
    Collecting<int> c;
    c.addEnumerator(&en);
    c.run();
    EXPECT_EQ(c.collected(), (Ints{4, 5}));
    EXPECT_EQ(en.endedBy(), EndedBy::MALFORMED_ITEM);
}

TEST(Collecting, WithoutAnEnumeratorRunThrows)
{
    Collecting<int> c;
    EXPECT_THROW(c.run(), Procedure<int>::Exceptions);
    EXPECT_TRUE(c.collected().empty());
}

} // namespace
