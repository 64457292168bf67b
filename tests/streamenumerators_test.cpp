// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <fstream>
#include <ios>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

using Strings = std::vector<std::string>;

TEST(SeqInFileEnumerator, MissingFileThrowsOpenError)
{
    TempDir dir;
    const std::string path = (dir.path() / "absent.txt").string();
    try {
        SeqInFileEnumerator<std::string> en(path);
        FAIL() << "opened a file that does not exist";
    } catch (SeqInFileEnumerator<std::string>::Exceptions e) {
        EXPECT_EQ(e, SeqInFileEnumerator<std::string>::OPEN_ERROR);
    }
}

TEST(SeqInFileEnumerator, EmptyFileEndsRightAfterFirst)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.write("empty.txt", "").string());
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.readError());
}

TEST(SeqInFileEnumerator, EnumeratesTokensAndEndsWithoutReadError)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.write("t.txt", "  alpha\tbeta\n\ngamma").string());
    EXPECT_EQ(drain(en), (Strings{"alpha", "beta", "gamma"}));
    EXPECT_FALSE(en.readError());
}

TEST(SeqInFileEnumerator, CurrentDoesNotAdvanceAndFirstDoesNotRewind)
{
    TempDir dir;
    SeqInFileEnumerator<std::string> en(dir.write("t.txt", "a b c").string());
    en.first();
    EXPECT_EQ(en.current(), "a");
    EXPECT_EQ(en.current(), "a");
    en.first();
    EXPECT_EQ(en.current(), "b");
}

TEST(SeqInFileEnumerator, CharItemsIncludeWhitespace)
{
    TempDir dir;
    SeqInFileEnumerator<char> en(dir.write("c.txt", "a b\n").string());
    EXPECT_EQ(drain(en), (std::vector<char>{'a', ' ', 'b', '\n'}));
}

TEST(SeqInFileEnumerator, SignedCharItemsStillSkipWhitespace)
{
    TempDir dir;
    SeqInFileEnumerator<signed char> en(dir.write("c.txt", "a b\n").string());
    EXPECT_EQ(drain(en), (std::vector<signed char>{'a', 'b'}));
}

TEST(SeqInFileEnumerator, ADirectoryIsRefusedAtTheOpen)
{
    TempDir dir;
    errno = 0;
    EXPECT_THROW(SeqInFileEnumerator<std::string> en(dir.path().string()),
                 SeqInFileEnumerator<std::string>::Exceptions);
    EXPECT_EQ(errno, EISDIR);
}

// Paths in dir that openInputFile() refuses, with the errno it leaves.
struct Refused {
    std::string path;
    int err;
};
std::vector<Refused> refusedPaths(const TempDir& dir)
{
    return {{(dir.path() / "absent.txt").string(), ENOENT}, {dir.path().string(), EISDIR}};
}

// What an enumerator of one's own gets from openInputFile(): a file open for
// reading, or false with errno saying why and the stream not open.
TEST(OpenInputFile, OpensAFileAndRefusesAMissingFileAndADirectory)
{
    TempDir dir;
    std::ifstream f;
    ASSERT_TRUE(openInputFile(f, dir.write("t.txt", "x\n").string(), std::ios_base::in));
    std::string line;
    EXPECT_TRUE(std::getline(f, line));
    EXPECT_EQ(line, "x");

    for (const Refused& r : refusedPaths(dir)) {
        SCOPED_TRACE(r.path);
        std::ifstream g;
        errno = 0;
        EXPECT_FALSE(openInputFile(g, r.path, std::ios_base::in | std::ios_base::binary));
        EXPECT_EQ(errno, r.err);
        EXPECT_FALSE(g.is_open());
    }
}

// A refused open leaves the stream failed, as a failed open of its own does,
// so a caller that tests the stream and not the result still sees it.
TEST(OpenInputFile, ARefusalLeavesTheStreamFailed)
{
    TempDir dir;
    for (const Refused& r : refusedPaths(dir)) {
        SCOPED_TRACE(r.path);
        std::ifstream f;
        EXPECT_FALSE(openInputFile(f, r.path, std::ios_base::in));
        EXPECT_TRUE(!f);
        EXPECT_FALSE(f.is_open());
    }
}

// On a stream that is open already, the file it held is closed first: a
// failed open leaves none open, and a good one reads the new file.
TEST(OpenInputFile, OnAnOpenStreamClosesTheOldFileFirst)
{
    TempDir dir;
    const std::string first = dir.write("first.txt", "old\n").string();
    for (const Refused& r : refusedPaths(dir)) {
        SCOPED_TRACE(r.path);
        std::ifstream f;
        ASSERT_TRUE(openInputFile(f, first, std::ios_base::in));
        errno = 0;
        EXPECT_FALSE(openInputFile(f, r.path, std::ios_base::in));
        EXPECT_EQ(errno, r.err);
        EXPECT_FALSE(f.is_open());
        EXPECT_TRUE(!f);
    }

    std::ifstream f;
    ASSERT_TRUE(openInputFile(f, first, std::ios_base::in));
    ASSERT_TRUE(openInputFile(f, dir.write("second.txt", "new\n").string(), std::ios_base::in));
    std::string line;
    EXPECT_TRUE(std::getline(f, line));
    EXPECT_EQ(line, "new");
}

#ifndef _WIN32
// Reading /proc/self/mem from its start fails with EIO: address 0 is never mapped.
TEST(SeqInFileEnumerator, AFailedReadIsAReadErrorWithLibstdcxx)
{
    SeqInFileEnumerator<std::string> en("/proc/self/mem");
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.formatError());
#ifdef _LIBCPP_VERSION
    // libc++'s file buffer reports the failed read as the end of the file.
    EXPECT_FALSE(en.readError());
#else
    EXPECT_TRUE(en.readError());
#endif
}
#endif

// How an enumeration of ints ends: at the end of the input, with only
// whitespace left, or on an item that >> cannot read, wherever it stands.
struct EndCase {
    const char* name;
    std::string input;
    std::vector<int> items;
    bool formatError;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class HowTheWalkEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(HowTheWalkEnds, InTheFile)
{
    TempDir dir;
    SeqInFileEnumerator<int> en(dir.write("n.txt", GetParam().input).string());
    EXPECT_EQ(drain(en), GetParam().items);
    EXPECT_EQ(en.formatError(), GetParam().formatError);
    EXPECT_FALSE(en.readError());
}

TEST_P(HowTheWalkEnds, InTheStringStream)
{
    std::stringstream source(GetParam().input);
    StringStreamEnumerator<int> en(source);
    EXPECT_EQ(drain(en), GetParam().items);
    EXPECT_EQ(en.formatError(), GetParam().formatError);
}

INSTANTIATE_TEST_SUITE_P(Cases, HowTheWalkEnds,
                         ::testing::Values(EndCase{"MalformedInTheMiddle", "1 2 x -5", {1, 2}, true},
                                           EndCase{"MalformedFirst", "x", {}, true},
                                           EndCase{"MalformedBeforeTrailingBlanks", "4 y\n", {4}, true},
                                           EndCase{"Empty", "", {}, false},
                                           EndCase{"OnlyWhitespace", " \n\t ", {}, false},
                                           EndCase{"EndsAfterAnItem", "3 17", {3, 17}, false},
                                           EndCase{"EndsAfterWhitespace", "3 17 \n\n", {3, 17}, false},
                                           EndCase{"EndsAfterATrailingBlank", "3 17 ", {3, 17}, false},
                                           EndCase{"EndsAfterALineFeed", "3 17\n", {3, 17}, false},
                                           EndCase{"OnlyLineFeeds", "\n\n", {}, false},
                                           EndCase{"MalformedLast", "3 17 x", {3, 17}, true},
                                           EndCase{"MalformedBeforeAnItem", "3 17 x 5", {3, 17}, true},
                                           EndCase{"MinusRunningIntoTheEnd", "3 17 -", {3, 17}, true},
                                           EndCase{"PlusRunningIntoTheEnd", "3 17 +", {3, 17}, true},
                                           EndCase{"OutOfRangeBeforeALineFeed", "3 99999999999\n", {3}, true},
                                           EndCase{"OutOfRangeRunningIntoTheEnd", "3 99999999999", {3}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both enumerators over the same input: the items before the end, and
// whether the end was a malformed item.
template <typename Item>
void expectWalk(const std::string& input, const std::vector<Item>& items, bool formatError)
{
    SCOPED_TRACE(input);
    TempDir dir;
    SeqInFileEnumerator<Item> inFile(dir.write("in.txt", input).string());
    EXPECT_EQ(drain(inFile), items);
    EXPECT_EQ(inFile.formatError(), formatError);
    std::stringstream source(input);
    StringStreamEnumerator<Item> inStream(source);
    EXPECT_EQ(drain(inStream), items);
    EXPECT_EQ(inStream.formatError(), formatError);
}

TEST(StreamEnumerators, MalformedLastNumberOfOtherTypesIsAFormatError)
{
    using Doubles = std::vector<double>;
    expectWalk<double>("1.5 1e", Doubles{1.5}, true);
    expectWalk<double>("1.5 1e+", Doubles{1.5}, true);
    expectWalk<double>("1.5 .", Doubles{1.5}, true);
    expectWalk<double>("1.5 -2.5e3", Doubles{1.5, -2500.0}, false);
    expectWalk<double>("1.5 \n", Doubles{1.5}, false);
    expectWalk<bool>("1 0 2", std::vector<bool>{true, false}, true);
    expectWalk<bool>("1 0", std::vector<bool>{true, false}, false);
    expectWalk<unsigned char>("3 1 -", std::vector<unsigned char>{'3', '1', '-'}, false);
}

// A record read a line at a time, whose >> rejects a line that says "bad"
// with markMalformed(): also the last line, without a line feed after it,
// where getline has left the stream at its end.
struct Checked {
    std::string line;
    friend std::istream& operator>>(std::istream& in, Checked& c)
    {
        if (std::getline(in, c.line) && c.line == "bad") {
            markMalformed(in);
        }
        return in;
    }
    bool operator==(const Checked&) const = default;
};

TEST(StreamEnumerators, AnItemsOwnExtractorMarksAMalformedLastLine)
{
    using Lines = std::vector<Checked>;
    expectWalk<Checked>("ok\nbad", Lines{{"ok"}}, true);
    expectWalk<Checked>("ok\nbad\n", Lines{{"ok"}}, true);
    expectWalk<Checked>("ok\nbad\nok\n", Lines{{"ok"}}, true);
    expectWalk<Checked>("ok\nfine", Lines{{"ok"}, {"fine"}}, false);
    // Its >> reads whitespace too: nothing is skipped before it, so an empty
    // line is an item.
    expectWalk<Checked>("a\n\nb", Lines{{"a"}, {""}, {"b"}}, false);
    expectWalk<Checked>("ok\n", Lines{{"ok"}}, false);
    expectWalk<Checked>("", Lines{}, false);
}

} // namespace

// An Item whose namespace has a readItem() of its own: the enumerators must
// not find it by argument-dependent lookup instead of the framework's.
namespace own {
struct Number {
    int value = 0;
    friend std::istream& operator>>(std::istream& in, Number& n) { return in >> n.value; }
    bool operator==(const Number&) const = default;
};
// Ends the walk at once, so that a call to it shows as a walk of nothing.
[[maybe_unused]] void readItem(std::istream& in, Number& /*n*/)
{
    in.setstate(std::ios_base::failbit);
}
} // namespace own

namespace {

TEST(StreamEnumerators, CallTheFrameworksReadItemWhateverTheItemsNamespaceHolds)
{
    expectWalk<own::Number>("1 2", std::vector<own::Number>{{1}, {2}}, false);
}

struct TokenCase {
    const char* name;
    std::string unread;
    Strings tokens;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class StringStreamTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(StringStreamTokens, EnumeratesTheWhitespaceSeparatedTokens)
{
    std::stringstream source(GetParam().unread);
    StringStreamEnumerator<std::string> en(source);
    EXPECT_EQ(drain(en), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringStreamTokens,
    ::testing::Values(TokenCase{"Nothing", "", {}}, TokenCase{"OnlyWhitespace", " \t\v\f\r ", {}},
                      TokenCase{"One", "x", {"x"}},
                      TokenCase{"RunsOfBlanks", "  \t one \t\t two   three \t ", {"one", "two", "three"}},
                      TokenCase{"RawBytes",
                                std::string("\xC3\xA1 a\0b \x85\x1C", 9),
                                {"\xC3\xA1", std::string("a\0b", 3), "\x85\x1C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringStreamEnumerator, TakesOnlyTheUnreadRestAndLeavesTheSourceFlags)
{
    std::stringstream source("name a b");
    std::string name;
    source >> name;
    const auto flags = source.rdstate();
    StringStreamEnumerator<std::string> en(source);
    EXPECT_EQ(source.rdstate(), flags);
    EXPECT_EQ(source.rdbuf()->sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(drain(en), (Strings{"a", "b"}));
}

TEST(StringStreamEnumerator, FailedSourceWithUnreadTokensIsStillEnumerated)
{
    std::stringstream source("p q");
    source.setstate(std::ios::failbit);
    StringStreamEnumerator<std::string> en(source);
    EXPECT_TRUE(source.fail());
    EXPECT_EQ(drain(en), (Strings{"p", "q"}));
}

TEST(StringStreamEnumerator, ExhaustedSourceIsAtItsEndFromTheStart)
{
    std::stringstream source("");
    StringStreamEnumerator<std::string> en(source);
    EXPECT_TRUE(en.end());
    en.first();
    EXPECT_TRUE(en.end());
}

// An Item whose >> reports a loss of integrity itself.
struct Broken {
    friend std::istream& operator>>(std::istream& in, Broken& /*b*/)
    {
        in.setstate(std::ios_base::badbit);
        return in;
    }
};

TEST(StringStreamEnumerator, BadBitFromAnItemsExtractorIsThrownNotTakenForTheEnd)
{
    std::stringstream source("anything");
    StringStreamEnumerator<Broken> en(source);
    EXPECT_THROW(en.first(), std::ios_base::failure);
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.formatError());
}

TEST(StringStreamEnumerator, CharItemsIncludeBlanksAndLineBreaks)
{
    std::stringstream source("a \nb");
    StringStreamEnumerator<char> en(source);
    EXPECT_EQ(drain(en), (std::vector<char>{'a', ' ', '\n', 'b'}));
}

} // namespace
