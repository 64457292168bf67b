// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <fstream>
#include <ios>
#include <istream>
#include <sstream>
#include <string>
#include <variant>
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

// The file is read as bytes on every platform: a carriage return stays, and
// a Ctrl-Z byte, which Windows' text mode takes for the end, is an element.
TEST(SeqInFileEnumerator, ReadsTheBytesAsTheyAre)
{
    TempDir dir;
    const std::string path = dir.write("bytes.txt", "a\r\nb\x1a c").string();
    SeqInFileEnumerator<char> chars(path);
    EXPECT_EQ(drain(chars), (std::vector<char>{'a', '\r', '\n', 'b', '\x1a', ' ', 'c'}));
    SeqInFileEnumerator<std::string> words(path);
    EXPECT_EQ(drain(words), (std::vector<std::string>{"a", "b\x1a", "c"}));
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
    return {
        {(dir.path() / "absent.txt").string(), ENOENT},
        {dir.path().string(), EISDIR},
#ifdef _WIN32
        // The open's own errno, not the directory check's (ENOENT).
        {(dir.path() / "a<b").string(), EINVAL},
#endif
    };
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

#ifdef __linux__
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

// One enumerator over input: the items before the end, and whether the end
// was a malformed item.
template <typename Item>
void expectFileWalk(const std::string& input, const std::vector<Item>& items, bool formatError)
{
    TempDir dir;
    SeqInFileEnumerator<Item> en(dir.write("in.txt", input).string());
    EXPECT_EQ(drain(en), items);
    EXPECT_EQ(en.formatError(), formatError);
    EXPECT_FALSE(en.readError());
}

template <typename Item>
void expectStringStreamWalk(const std::string& input, const std::vector<Item>& items, bool formatError)
{
    std::stringstream source(input);
    StringStreamEnumerator<Item> en(source);
    EXPECT_EQ(drain(en), items);
    EXPECT_EQ(en.formatError(), formatError);
}

// Both enumerators over the same input.
template <typename Item>
void expectWalk(const std::string& input, const std::vector<Item>& items, bool formatError)
{
    SCOPED_TRACE(input);
    expectFileWalk(input, items, formatError);
    expectStringStreamWalk(input, items, formatError);
}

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
    expectFileWalk(GetParam().input, GetParam().items, GetParam().formatError);
}

TEST_P(HowTheWalkEnds, InTheStringStream)
{
    expectStringStreamWalk(GetParam().input, GetParam().items, GetParam().formatError);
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

// A number is a whole whitespace-separated word: what follows it must be
// whitespace or the end, and an unsigned type takes no minus sign. Within the
// word a number is what >> accepts. The Item is the type of the items.
struct WordCase {
    const char* name;
    std::string input;
    std::variant<std::vector<int>, std::vector<unsigned>, std::vector<double>> items;
    bool formatError;
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class ANumberIsAWholeWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(ANumberIsAWholeWord, InTheFile)
{
    std::visit([](const auto& items) { expectFileWalk(GetParam().input, items, GetParam().formatError); },
               GetParam().items);
}

TEST_P(ANumberIsAWholeWord, InTheStringStream)
{
    std::visit([](const auto& items) { expectStringStreamWalk(GetParam().input, items, GetParam().formatError); },
               GetParam().items);
}

using Ints = std::vector<int>;
using Unsigneds = std::vector<unsigned>;
using Doubles = std::vector<double>;

INSTANTIATE_TEST_SUITE_P(
    Cases, ANumberIsAWholeWord,
    ::testing::Values(WordCase{"MinusInsideTheWord", "5-3", Ints{}, true},
                      WordCase{"PlusInsideTheWord", "4 7+1 2", Ints{4}, true},
                      WordCase{"LettersAfterTheDigits", "1 12kg", Ints{1}, true},
                      WordCase{"HexadecimalPrefix", "8 0x10", Ints{8}, true},
                      WordCase{"ControlByteAfterTheDigits", "3 12\x01 4", Ints{3}, true},
                      WordCase{"ControlByteAfterADouble", "3 1.5\x7f", Doubles{3}, true},
                      WordCase{"SecondDecimalPoint", "1.5 2.5.1", Doubles{1.5}, true},
                      WordCase{"MinusInsideADouble", "1-2", Doubles{}, true},
                      WordCase{"NegativeUnsigned", "10 -5", Unsigneds{10}, true},
                      WordCase{"NegativeZeroUnsigned", "-0", Unsigneds{}, true},
                      WordCase{"SignsAndLeadingZeros", "5 -3 +7 007 -0", Ints{5, -3, 7, 7, 0}, false},
                      WordCase{"EveryWhitespace", "1\t2\r\n3\v4\f5\n", Ints{1, 2, 3, 4, 5}, false},
                      WordCase{"UnsignedUpToItsMaximum", "10 +5 4294967295", Unsigneds{10, 5, 4294967295U}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamEnumerators, MalformedLastNumberOfOtherTypesIsAFormatError)
{
    expectWalk<double>("1.5 1e", Doubles{1.5}, true);
    expectWalk<double>("1.5 1e+", Doubles{1.5}, true);
    expectWalk<double>("1.5 .", Doubles{1.5}, true);
    expectWalk<double>("1.5 -2.5e3", Doubles{1.5, -2500.0}, false);
    expectWalk<double>("1.5 \n", Doubles{1.5}, false);
    expectWalk<bool>("1 0 2", std::vector<bool>{true, false}, true);
    expectWalk<bool>("1 0", std::vector<bool>{true, false}, false);
    // bool is no unsigned type here: it reads what >> reads, as a whole word.
    expectWalk<bool>("+1 01 -0", std::vector<bool>{true, true, false}, false);
    expectWalk<bool>("1 1x", std::vector<bool>{true}, true);
    expectWalk<double>("1.5 2.5kg", Doubles{1.5}, true);
    expectWalk<double>("+1.5 007.5", Doubles{1.5, 7.5}, false);
    expectWalk<unsigned long long>("18446744073709551615 -1", std::vector<unsigned long long>{18446744073709551615ULL},
                                   true);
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

// A record of fixed fields, read as the docs advise.
struct Rec {
    std::string name;
    int value = 0;
    friend std::istream& operator>>(std::istream& in, Rec& r) { return readFields(in, r.name, r.value); }
    bool operator==(const Rec&) const = default;
};

void PrintTo(const Rec& r, std::ostream* os)
{
    *os << '{' << r.name << ' ' << r.value << '}';
}

// Where a walk of records ends: at the plain end only before a record's
// first field; a record that breaks off after it is malformed.
struct RecordCase {
    const char* name;
    std::string input;
    std::vector<Rec> records;
    bool formatError;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordsThatBreakOff : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordsThatBreakOff, InTheFile)
{
    expectFileWalk(GetParam().input, GetParam().records, GetParam().formatError);
}

TEST_P(RecordsThatBreakOff, InTheStringStream)
{
    expectStringStreamWalk(GetParam().input, GetParam().records, GetParam().formatError);
}

using Recs = std::vector<Rec>;

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsThatBreakOff,
    ::testing::Values(RecordCase{"TwoOnALine", "anna 3 bela 4", Recs{{"anna", 3}, {"bela", 4}}, false},
                      RecordCase{"OneALine", "anna 3\nbela 4\n", Recs{{"anna", 3}, {"bela", 4}}, false},
                      RecordCase{"NameAtTheEnd", "anna 3 bela 4 cili", Recs{{"anna", 3}, {"bela", 4}}, true},
                      RecordCase{"NameAndALineFeedAtTheEnd", "anna 3 bela 4 cili\n", Recs{{"anna", 3}, {"bela", 4}},
                                 true},
                      RecordCase{"ValueNotANumber", "anna 3 bela x", Recs{{"anna", 3}}, true},
                      RecordCase{"ValueNotAWholeWord", "anna 3 bela 4x", Recs{{"anna", 3}}, true},
                      RecordCase{"ValueOutOfRange", "anna 3 bela 99999999999", Recs{{"anna", 3}}, true},
                      RecordCase{"Empty", "", Recs{}, false}, RecordCase{"OnlyWhitespace", " \n\t\n", Recs{}, false},
                      RecordCase{"WhitespaceAfterTheLast", "anna 3 \n\n", Recs{{"anna", 3}}, false},
                      RecordCase{"FieldsAcrossALineEnd", "anna\n3\nbela\n4", Recs{{"anna", 3}, {"bela", 4}}, false},
                      RecordCase{"NameAndWhitespaceAtTheEnd", "anna 3 cili \n\n", Recs{{"anna", 3}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Records of one field, and of a number first.
struct Solo {
    int n = 0;
    friend std::istream& operator>>(std::istream& in, Solo& s) { return readFields(in, s.n); }
    bool operator==(const Solo&) const = default;
};

struct Weight {
    double amount = 0;
    std::string unit;
    friend std::istream& operator>>(std::istream& in, Weight& w) { return readFields(in, w.amount, w.unit); }
    bool operator==(const Weight&) const = default;
};

TEST(StreamEnumerators, ReadFieldsOfOneFieldOrANumberFirst)
{
    expectWalk<Solo>("1 2\n", std::vector<Solo>{{1}, {2}}, false);
    expectWalk<Solo>("1 2-", std::vector<Solo>{{1}}, true);
    using Weights = std::vector<Weight>;
    expectWalk<Weight>("1.5 kg\n2 g", Weights{{1.5, "kg"}, {2, "g"}}, false);
    expectWalk<Weight>("1.5 kg 2", Weights{{1.5, "kg"}}, true);
    expectWalk<Weight>("1.5 kg 2x g", Weights{{1.5, "kg"}}, true);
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
