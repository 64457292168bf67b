// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "app/horgasz.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DataToVector.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "support.hpp"

namespace {

using Strings = std::vector<std::string>;

// One parameterised case: an input line and the record that reading it must give.
struct LineCase {
    const char* name;
    // Stored without its line feed; the test appends that itself.
    std::string line;
    std::string nev;
    Strings fogasok;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineReader : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReader, SplitsALineIntoNameAndCatches)
{
    // The second line shows where the read stopped: taking too little or too much would leave
    // something other than "next line" in the stream.
    std::istringstream in(GetParam().line + "\nnext line");
    horgasz h;
    in >> h;
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(h.Nev, GetParam().nev);
    EXPECT_EQ(h.Fogasok, GetParam().fogasok);

    // The read stopped after the line feed.
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "next line");
}

// The byte case passes its lengths (11 and 2) because a plain literal would be cut at the \0. Each
// case's name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineReader,
    ::testing::Values(LineCase{"NameAndThree", "Anna ponty csuka keszeg", "Anna", {"ponty", "csuka", "keszeg"}},
                      LineCase{"DuplicatesKept", "Bela ponty ponty ponty", "Bela", {"ponty", "ponty", "ponty"}},
                      LineCase{"OnlyName", "Cili", "Cili", {}},
                      LineCase{"ExtraBlanks", " \t Dani  \t a\t\tb   \t", "Dani", {"a", "b"}},
                      LineCase{"CarriageReturnBeforeLineFeed", "Emil x y\r", "Emil", {"x", "y"}},
                      LineCase{"EveryWhitespaceByte", "\vFeri\fa\rb\tc d", "Feri", {"a", "b", "c", "d"}},
                      LineCase{"BytesAreUninterpreted",
                               std::string("G\xC3\xA9za \x85\x1C \0z", 11),
                               "G\xC3\xA9za",
                               {"\x85\x1C", std::string("\0z", 2)}},
                      LineCase{"NumbersAreJustTokens", "7 -1 0x10", "7", {"-1", "0x10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, BlankLineKeepsTheNameAndDropsTheCatches)
{
    for (const std::string blank : {"", "   ", "\t \r"}) {
        std::istringstream in(blank + "\n");
        // Starting from a filled record shows that the two fields behave differently: the name
        // survives a blank line, the catches do not.
        horgasz h{"Huba", {"a", "b", "c"}};
        in >> h;
        EXPECT_FALSE(in.fail()) << '"' << blank << '"';
        EXPECT_EQ(h.Nev, "Huba");
        EXPECT_TRUE(h.Fogasok.empty());

        // The same line read into a new record leaves the name empty, as there is no earlier one
        // to keep.
        std::istringstream fresh(blank + "\n");
        horgasz f;
        fresh >> f;
        EXPECT_FALSE(fresh.fail());
        EXPECT_EQ(f.Nev, "");
        EXPECT_TRUE(f.Fogasok.empty());
    }
}

TEST(LineReader, FewerCatchesReplaceMoreWhole)
{
    // Both lines go into the same object. Appending to the old catches would give a, b, c, z
    // instead of z alone.
    std::istringstream in("Ivo a b c\nIvo z\n");
    horgasz h;
    in >> h;
    in >> h;
    EXPECT_EQ(h.Fogasok, (Strings{"z"}));
}

TEST(LineReader, LastLineWithoutLineBreakIsReadAndOnlyTheNextCallFails)
{
    std::istringstream in("Jozsi a\nKati b c");
    horgasz h;
    in >> h;
    in >> h;
    // Running into the end of the file while reading the last line sets eof but not fail, so a
    // loop that tests the stream after each read still handles Kati.
    EXPECT_FALSE(in.fail());
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(h.Nev, "Kati");
    EXPECT_EQ(h.Fogasok, (Strings{"b", "c"}));

    in >> h;
    // With nothing left to read the call fails, keeps the name and empties the catches.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(h.Nev, "Kati");
    EXPECT_TRUE(h.Fogasok.empty());
}

TEST(LineReader, FileEnumeratorYieldsOneRecordPerLine)
{
    TempDir dir;
    // The empty second line is a record of its own, and it repeats the name A with no catches. The
    // line feed after C's line starts no fifth record.
    SeqInFileEnumerator<horgasz> en(dir.write("adatok.txt", "A x y\r\n\nB\r\n  C z\n").string());
    std::vector<std::pair<std::string, std::size_t>> got;
    for (const horgasz& h : drain(en)) {
        got.emplace_back(h.Nev, h.Fogasok.size());
    }
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::size_t>>{{"A", 2}, {"A", 0}, {"B", 0}, {"C", 1}}));
    EXPECT_FALSE(en.readError());
}

TEST(DataToVector, EachRunCollectsAFreshVector)
{
    VectorEnumerator<std::string> en({"a", "b", "a"});
    DataToVector dtv;
    dtv.addEnumerator(&en);
    // Run twice on the same enumerator: a vector that was not emptied in between would hold six
    // elements.
    dtv.run();
    dtv.run();
    EXPECT_EQ(dtv.result(), (Strings{"a", "b", "a"}));

    VectorEnumerator<std::string> none({});
    // Adding an enumerator replaces the earlier one, so this run sees no elements and must not
    // leave the old result standing.
    dtv.addEnumerator(&none);
    dtv.run();
    EXPECT_TRUE(dtv.result().empty());
}

} // namespace
