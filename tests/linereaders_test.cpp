// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <cerrno>
#include <cstddef>
#include <ios>
#include <istream>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "guide/reading.hpp"
#include "patterns/counting.hpp"
#include "patterns/maxsearch.hpp"
#include "patterns/readers.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "patterns/textlineenumerator.hpp"
#include "support.hpp"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Every line readLine() (or readNonBlankLine()) reads from bytes, and how
// the stream ended.
template <typename Read>
Strings linesOf(const std::string& bytes, Read read, EndedBy& ended)
{
    std::istringstream in(bytes);
    Strings lines;
    // The stream that read returns is the loop's condition, so a line is stored only after a
    // successful read.
    for (std::string line; read(in, line);) {
        lines.push_back(line);
    }
    // Asked after the read that failed, when the stream's state tells why no further line came.
    ended = endedBy(in);
    return lines;
}

// The same bytes with two answers: lines is what readLine() and TextLineEnumerator give, nonBlank
// what readNonBlankLine() gives.
struct LineCase {
    const char* name;
    std::string bytes;
    Strings lines;
    Strings nonBlank;
};

// One table for the three readers of lines; each test walks all of it (one
// process a test, which a run under wine pays for).
const std::vector<LineCase>& lineCases()
{
    // Built on the first call and handed out by reference. A lone "\r" is still a line, an empty
    // one, because its only byte is the carriage return dropped at the end; in "a\r\r\n" one of
    // the two stays. BytesKept gives its lengths explicitly because its data starts with a zero
    // byte.
    static const std::vector<LineCase> cases{
        {"Empty", "", {}, {}},
        {"OneLineFeed", "\n", {""}, {}},
        {"OneLine", "a\n", {"a"}, {"a"}},
        {"NoFinalLineFeed", "a", {"a"}, {"a"}},
        {"TwoLines", "a\r\nb", {"a", "b"}, {"a", "b"}},
        {"CrLf", "a b\r\nc\r\n", {"a b", "c"}, {"a b", "c"}},
        {"CarriageReturnAtTheEnd", "a\r", {"a"}, {"a"}},
        {"OnlyOneCarriageReturnDropped", "a\r\r\n", {"a\r"}, {"a\r"}},
        {"CarriageReturnInsideKept", "a\rb\n", {"a\rb"}, {"a\rb"}},
        {"LoneCarriageReturn", "\r", {""}, {}},
        {"BlankLines", "a\n\n \t\r\n\r\n\v\f\nb\n\n", {"a", "", " \t", "", "\v\f", "b", ""}, {"a", "b"}},
        {"OnlyBlankLines", " \n\r\n\t", {" ", "", "\t"}, {}},
        {"BytesKept", std::string("\0\xFF\r\n", 4), {std::string("\0\xFF", 2)}, {std::string("\0\xFF", 2)}},
        {"ThousandLines", numberedLines(1000, "\r\n"), numberStrings(1000), numberStrings(1000)},
    };
    return cases;
}

// readLine() ends a line at a line feed and drops one carriage return at its
// end; readNonBlankLine() reads the same lines but the blank ones.
TEST(ReadLine, EndsAtALineFeedAndDropsOneCarriageReturnAtTheEnd)
{
    using Read = std::istream& (*)(std::istream&, std::string&);
    for (const LineCase& c : lineCases()) {
        SCOPED_TRACE(c.name);
        // Pairs each reader with its own column of the table, so both run over the same bytes.
        for (const auto& [read, lines] : {std::pair<Read, const Strings*>{readLine, &c.lines},
                                          std::pair<Read, const Strings*>{readNonBlankLine, &c.nonBlank}}) {
            // Starts as NOT_ENDED, so the END_OF_INPUT expected below has to come from linesOf().
            EndedBy ended = EndedBy::NOT_ENDED;
            EXPECT_EQ(linesOf(c.bytes, read, ended), *lines);
            EXPECT_EQ(ended, EndedBy::END_OF_INPUT);
        }
    }
}

// A file as the text line enumerator reads it: the same lines.
TEST(ReadLine, IsWhatTheTextLineEnumeratorHandsOut)
{
    TempDir dir;
    for (const LineCase& c : lineCases()) {
        SCOPED_TRACE(c.name);
        // Every case writes the same file name, and the enumerator lives for one round only, so
        // each case opens its own contents.
        TextLineEnumerator en(dir.write("lines.txt", c.bytes).string());
        EXPECT_EQ(drain(en), c.lines);
        EXPECT_EQ(en.endedBy(), EndedBy::END_OF_INPUT);
        EXPECT_FALSE(en.readError());
    }
}

TEST(IsBlank, IsTrueForNothingButWhitespace)
{
    for (const char* blank : {"", " ", "\r", "\t", "\n", "\v", "\f", " \t\r\n\v\f "}) {
        EXPECT_TRUE(isBlank(blank)) << '"' << blank << '"';
    }
    // The byte 0xA0 is a no-break space in Latin-1, yet it must not count as whitespace, nor may
    // the control characters 0x01 and 0x1A.
    for (const std::string full : {"a", " a", "a ", " \t.\r", "\x01", "\xA0", "\x1A"}) {
        EXPECT_FALSE(isBlank(full)) << '"' << full << '"';
    }
    // Given with its length, since a plain "\0" would convert to an empty string, which is blank.
    EXPECT_FALSE(isBlank(std::string("\0", 1)));
}

TEST(TextLineEnumerator, MissingFileThrowsOpenErrorWithErrnoFromTheOpen)
{
    TempDir dir;
    errno = 0;
    EXPECT_THROW(TextLineEnumerator en((dir.path() / "absent.txt").string()), TextLineEnumerator::Exceptions);
    EXPECT_EQ(errno, ENOENT);
    // Cleared again so that the second check sees the error of the directory's open, not the
    // ENOENT left by the missing file.
    errno = 0;
    EXPECT_THROW(TextLineEnumerator en(dir.path().string()), TextLineEnumerator::Exceptions);
    EXPECT_EQ(errno, EISDIR);
}

TEST(TextLineEnumerator, CurrentDoesNotAdvanceAndFirstDoesNotRewind)
{
    TempDir dir;
    TextLineEnumerator en(dir.write("t.txt", "a\r\nb\r\nc\r").string());
    en.first();
    EXPECT_EQ(en.current(), "a");
    EXPECT_EQ(en.current(), "a");
    // While the enumerator stands on a line there is no reason for an end yet.
    EXPECT_EQ(en.endedBy(), EndedBy::NOT_ENDED);
    en.first();
    EXPECT_EQ(en.current(), "b");
    en.next();
    // The last line has no line feed, but its carriage return is dropped all the same.
    EXPECT_EQ(en.current(), "c");
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_EQ(en.endedBy(), EndedBy::END_OF_INPUT);
}

class BlankLinesCount : public Counting<std::string> {
protected:
    bool cond(const std::string& e) const override { return isBlank(e); }
};

TEST(TextLineEnumerator, CountsTheBlankLinesOfACrLfFileAsOfItsLfTwin)
{
    TempDir dir;
    // Both texts hold the lines "a", "", " \t", "b c" and "", of which three are blank.
    for (const char* bytes : {"a\n\n \t\nb c\n\n", "a\r\n\r\n \t\r\nb c\r\n\r\n"}) {
        TextLineEnumerator en(dir.write("t.txt", bytes).string());
        BlankLinesCount count;
        count.addEnumerator(&en);
        count.run();
        EXPECT_EQ(count.result(), 3U) << bytes;
    }
}

#ifdef __linux__
// Reading /proc/self/mem from its start fails with EIO: address 0 is never mapped.
TEST(TextLineEnumerator, AFailedReadIsAReadErrorWithLibstdcxx)
{
    TextLineEnumerator en("/proc/self/mem");
    // The constructor opens the file without trouble; the error comes with the first line read.
    en.first();
    EXPECT_TRUE(en.end());
#ifdef _LIBCPP_VERSION
    // libc++'s file buffer reports the failed read as the end of the file.
    EXPECT_EQ(en.endedBy(), EndedBy::END_OF_INPUT);
#else
    EXPECT_EQ(en.endedBy(), EndedBy::READ_ERROR);
    EXPECT_TRUE(en.readError());
#endif
}
#endif

// Lines of numbers, integers only, as the reader takes them; blank lines
// skipped or kept as empty lines.
template <OnBlankLine Blank>
struct NumberLine {
    Ints numbers;
    // The stream enumerators read their items with >>, which has no room for an option, so the
    // treatment of blank lines is part of the type.
    friend std::istream& operator>>(std::istream& in, NumberLine& r) { return readNumberLine(in, r.numbers, Blank); }
    // Lets EXPECT_EQ compare whole vectors of records.
    bool operator==(const NumberLine&) const = default;
};

// A name, then numbers.
template <OnBlankLine Blank>
struct NamedLine {
    std::string name;
    Ints numbers;
    friend std::istream& operator>>(std::istream& in, NamedLine& r)
    {
        // The first word of a line is the name whatever it looks like, and only the words after it
        // must be numbers.
        return readNumberLine(in, r.name, r.numbers, Blank);
    }
    bool operator==(const NamedLine&) const = default;
};

// A template so that failures show the records of both blank line treatments readably, as in
// {anna:[numbers]}.
template <OnBlankLine Blank>
void PrintTo(const NamedLine<Blank>& r, std::ostream* os)
{
    *os << '{' << r.name << ':' << ::testing::PrintToString(r.numbers) << '}';
}

// One walk of each stream enumerator over bytes: the records, and how it ended.
template <typename Item>
void expectRecords(const std::string& bytes, const std::vector<Item>& records, EndedBy ended)
{
    // The bytes are walked twice, from a file and from a string stream, and both walks must give
    // the same records and the same reason for ending. That reason is asked only after drain() has
    // gone to the end.
    TempDir dir;
    SeqInFileEnumerator<Item> file(dir.write("in.txt", bytes).string());
    EXPECT_EQ(drain(file), records) << "in the file";
    EXPECT_EQ(file.endedBy(), ended) << "in the file";
    std::stringstream source(bytes);
    StringStreamEnumerator<Item> stream(source);
    EXPECT_EQ(drain(stream), records) << "in the string stream";
    EXPECT_EQ(stream.endedBy(), ended) << "in the string stream";
}

// One input read under both treatments of blank lines. The records may differ, but ended holds for
// both.
struct NumberLineCase {
    const char* name;
    std::string bytes;
    std::vector<Ints> skipped; // the lines read with SKIP
    std::vector<Ints> kept;    // the lines read with KEEP
    EndedBy ended;
};

// Wraps the plain vectors of the table in the record type with the wanted treatment, so that one
// table can serve both types.
template <OnBlankLine Blank>
std::vector<NumberLine<Blank>> asLines(const std::vector<Ints>& lines)
{
    std::vector<NumberLine<Blank>> out;
    out.reserve(lines.size());
    for (const Ints& numbers : lines) {
        out.push_back({numbers});
    }
    return out;
}

const EndedBy endOfInput = EndedBy::END_OF_INPUT;
const EndedBy malformed = EndedBy::MALFORMED_ITEM;

// Even lines end in a line feed; odd ones end in CR LF and are followed by an empty line. So i = 1
// gives "1 -1\r\n\n", and the text holds 1000 lines of numbers and 500 empty ones.
std::string thousandLines()
{
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        bytes += std::to_string(i) + ' ' + std::to_string(-i) + (i % 2 == 0 ? "\n" : "\r\n\n");
    }
    return bytes;
}

// The records of thousandLines(): 1000 when blank lines are skipped, 1500 when they are kept.
std::vector<Ints> thousandRecords(bool withBlanks)
{
    std::vector<Ints> out;
    for (int i = 0; i < 1000; ++i) {
        out.push_back({i, -i});
        if (withBlanks && i % 2 == 1) {
            // Adds an empty vector, the record of the blank line after an odd one.
            out.emplace_back();
        }
    }
    return out;
}

TEST(ReadNumberLine, SkippingOrKeepingBlankLines)
{
    // A malformed line is lost whole and ends the walk: of "1 2\n3 x 4\n5\n" only {1, 2} comes
    // out, neither the 3 before the x nor the 5 after it. A word must be a number to its last
    // character, so "5-3" and "12kg" fail, as does 99999999999, too large for a 32-bit int. With
    // KEEP, the blank lines before a malformed one are still handed out. A final line feed starts
    // no further line, but "  " after it is one.
    const std::vector<NumberLineCase> cases{
        {"Empty", "", {}, {}, endOfInput},
        {"OneNumber", "7", {{7}}, {{7}}, endOfInput},
        {"OneLine", "3 -1 +12 007\n", {{3, -1, 12, 7}}, {{3, -1, 12, 7}}, endOfInput},
        {"TwoLines", "1 2\n3", {{1, 2}, {3}}, {{1, 2}, {3}}, endOfInput},
        {"CrLfLines", "1 2\r\n3\r\n", {{1, 2}, {3}}, {{1, 2}, {3}}, endOfInput},
        {"EveryBlankWithinALine", "1\t2\v3\f4\r5 \r\n", {{1, 2, 3, 4, 5}}, {{1, 2, 3, 4, 5}}, endOfInput},
        {"BlankLineBetween", "1\n\n2\n", {{1}, {2}}, {{1}, {}, {2}}, endOfInput},
        {"WhitespaceLinesBetween", "1\n \t\n\r\n\v\f\r\n2", {{1}, {2}}, {{1}, {}, {}, {}, {2}}, endOfInput},
        {"OnlyALineFeed", "\n", {}, {{}}, endOfInput},
        {"LoneCarriageReturn", "\r", {}, {{}}, endOfInput},
        {"BlankLastLineWithoutALineFeed", "1\n  ", {{1}}, {{1}, {}}, endOfInput},
        {"BlankLinesAtTheStart", "\n\r\n5", {{5}}, {{}, {}, {5}}, endOfInput},
        {"NotANumberFirst", "x 1\n2\n", {}, {}, malformed},
        {"NotANumberInTheMiddle", "1 2\n3 x 4\n5\n", {{1, 2}}, {{1, 2}}, malformed},
        {"NotAWholeWord", "1\n5-3\n", {{1}}, {{1}}, malformed},
        {"UnitAfterTheDigits", "1 12kg", {}, {}, malformed},
        {"MinusAtTheEnd", "1\n7 -", {{1}}, {{1}}, malformed},
        {"OutOfRange", "1\n99999999999\n", {{1}}, {{1}}, malformed},
        {"MalformedAfterBlankLines", "1\n\n\nx\n", {{1}}, {{1}, {}, {}}, malformed},
        {"ThousandLines", thousandLines(), thousandRecords(false), thousandRecords(true), endOfInput},
    };
    for (const NumberLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes four walks, since expectRecords() does two for each treatment.
        expectRecords(c.bytes, asLines<OnBlankLine::SKIP>(c.skipped), c.ended);
        expectRecords(c.bytes, asLines<OnBlankLine::KEEP>(c.kept), c.ended);
    }
}

TEST(ReadNumberLine, ANameThenAnyNumberOfNumbers)
{
    using Skip = NamedLine<OnBlankLine::SKIP>;
    using Keep = NamedLine<OnBlankLine::KEEP>;
    // Blank lines here are an empty one and one of a blank and a carriage return. "bela" alone is
    // a full record with no numbers, and "12 13" gives the name "12" and the number 13.
    const std::string bytes = "anna 3 5\r\nbela\n\n \r\ncili 7\n12 13";
    expectRecords(bytes, std::vector<Skip>{{"anna", {3, 5}}, {"bela", {}}, {"cili", {7}}, {"12", {13}}}, endOfInput);
    expectRecords(bytes,
                  std::vector<Keep>{{"anna", {3, 5}}, {"bela", {}}, {"", {}}, {"", {}}, {"cili", {7}}, {"12", {13}}},
                  endOfInput);
    // The malformed second line ends the walk, so cili is never reached.
    expectRecords("anna 3\nbela x 4\ncili 5\n", std::vector<Skip>{{"anna", {3}}}, malformed);
    // A kept blank line gives an empty name as well as no numbers.
    expectRecords("anna 3\n\n", std::vector<Keep>{{"anna", {3}}, {"", {}}}, endOfInput);
    expectRecords("\tanna\r", std::vector<Skip>{{"anna", {}}}, endOfInput);
    expectRecords("", std::vector<Skip>{}, endOfInput);
}

// Numbers of other types, and words, each as readItem() reads it.
TEST(ReadNumberLine, ReadsEachItemAsReadItemDoes)
{
    std::vector<unsigned> u;
    // The stream's own >> would accept -5 for an unsigned and wrap it round to a huge value; the
    // reader must call it malformed instead.
    std::istringstream negative("4 -5\n");
    EXPECT_FALSE(readNumberLine(negative, u));
    EXPECT_EQ(endedBy(negative), malformed);
    std::vector<double> d;
    // The second line fails on "1e", an exponent with no digits, although .5 before it is a good
    // number.
    std::istringstream doubles("1.5 -2e3\r\n.5 1e\n");
    EXPECT_TRUE(readNumberLine(doubles, d));
    EXPECT_EQ(d, (std::vector<double>{1.5, -2000.0}));
    EXPECT_FALSE(readNumberLine(doubles, d));
    EXPECT_EQ(endedBy(doubles), malformed);
    Strings words;
    std::string name;
    std::istringstream text("to be\r\n\n or not\n");
    EXPECT_TRUE(readNumberLine(text, name, words));
    EXPECT_EQ(name, "to");
    EXPECT_EQ(words, Strings{"be"});
    // Each call replaces the words of the one before: after "or not" the vector holds only "not",
    // with no "be" left over. The blank line in between is skipped, as that is the default.
    EXPECT_TRUE(readNumberLine(text, name, words));
    EXPECT_EQ(name, "or");
    EXPECT_EQ(words, Strings{"not"});
    // No line is left, so this failure is the plain end and not a malformed line.
    EXPECT_FALSE(readNumberLine(text, name, words));
    EXPECT_EQ(endedBy(text), endOfInput);
}

// An item of a type of one's own whose >> fails at the end of the input, as
// `in >> v` does on the last word: the line is malformed all the same, never
// the plain end.
struct Even {
    // Accepts even numbers only. An odd one is read in full and then refused by setting the fail
    // bit; if it was the last word of the input, the end bit is set as well, which looks just like
    // running out of input.
    int value = 0;
    friend std::istream& operator>>(std::istream& in, Even& e)
    {
        if (in >> e.value && e.value % 2 != 0) {
            in.setstate(std::ios_base::failbit);
        }
        return in;
    }
};

TEST(ReadNumberLine, AnItemThatFailsAtTheEndIsMalformed)
{
    std::vector<Even> evens;
    // The 3 is odd and nothing follows it, so its >> leaves both the fail and the end bit. The 6
    // before it has shown that the line holds something, so the answer must be malformed.
    std::istringstream last("2 4\n6 3");
    EXPECT_TRUE(readNumberLine(last, evens));
    EXPECT_EQ(evens.size(), 2U);
    EXPECT_FALSE(readNumberLine(last, evens));
    EXPECT_EQ(endedBy(last), malformed);
}

// The reader reads no further than its line: what follows is the next one's.
TEST(ReadNumberLine, LeavesTheNextLineUnread)
{
    std::istringstream in("1 2\r\n\n  next line\n");
    Ints numbers;
    // Takes "1 2\r\n" and nothing more. If it looked ahead past blank lines, the empty line
    // expected from the first getline() below would be gone.
    EXPECT_TRUE(readNumberLine(in, numbers, OnBlankLine::KEEP));
    std::string rest;
    EXPECT_TRUE(std::getline(in, rest));
    EXPECT_EQ(rest, "");
    EXPECT_TRUE(std::getline(in, rest));
    EXPECT_EQ(rest, "  next line");
}

// The reader against the line reader's own rules, on random lines: readLine()
// ends each line, isBlank() tells the blank ones, and each word of the others
// is a number when readItem() reads it whole from it alone.
TEST(ReadNumberLine, AgreesWithReadLineAndIsBlankOnRandomLines)
{
    // A fixed seed, so that a failing round comes back on the next run.
    std::mt19937 random(20270102U);
    // Few enough characters that blank lines, good numbers and malformed words such as "5-3" all
    // turn up often in short texts.
    const std::string alphabet = "0123456789-+x \t\r\n\v\f";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Length 0 is included, which tests the empty input too.
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (std::size_t i = length(random); i > 0; --i) {
            bytes += alphabet[pick(random)];
        }
        for (const OnBlankLine blank : {OnBlankLine::SKIP, OnBlankLine::KEEP}) {
            std::vector<Ints> expected;
            EndedBy expectedEnd = endOfInput;
            std::istringstream lines(bytes);
            // The condition on expectedEnd comes first: after a malformed line no further line is
            // read, as the reader under test is to stop there.
            for (std::string line; expectedEnd == endOfInput && readLine(lines, line);) {
                if (isBlank(line)) {
                    if (blank == OnBlankLine::KEEP) {
                        expected.emplace_back();
                    }
                    continue;
                }
                Ints numbers;
                std::istringstream words(line);
                // Splitting at whitespace first means that each word is judged on its own, from a
                // stream that holds nothing else.
                for (std::string word; words >> word;) {
                    std::istringstream alone(word);
                    int n = 0;
                    readItem(alone, n);
                    // Only failure counts here; reaching the end of the word is normal after its
                    // last digit.
                    if (alone.fail()) {
                        expectedEnd = malformed;
                        break;
                    }
                    numbers.push_back(n);
                }
                // A malformed line adds nothing, not even the numbers found before the bad word.
                if (expectedEnd == endOfInput) {
                    expected.push_back(numbers);
                }
            }
            std::vector<Ints> read;
            std::istringstream in(bytes);
            for (Ints numbers; readNumberLine(in, numbers, blank);) {
                read.push_back(numbers);
            }
            // An ASSERT, so the test stops at the first text on which the two disagree and prints
            // it.
            ASSERT_EQ(read, expected) << ::testing::PrintToString(bytes);
            ASSERT_EQ(endedBy(in), expectedEnd) << ::testing::PrintToString(bytes);
        }
    }
}

#ifdef __linux__
TEST(ReadNumberLine, AFailedReadIsAReadErrorWithLibstdcxx)
{
    // The failed read must come out as READ_ERROR, not as a malformed record, although no record
    // was read in either case.
    SeqInFileEnumerator<NamedLine<OnBlankLine::SKIP>> en("/proc/self/mem");
    en.first();
    EXPECT_TRUE(en.end());
#ifdef _LIBCPP_VERSION
    EXPECT_EQ(en.endedBy(), endOfInput);
#else
    EXPECT_EQ(en.endedBy(), EndedBy::READ_ERROR);
#endif
}
#endif

// Under a stream that throws on its bad bit, a failed read throws too.
TEST(ReadNumberLine, AThrowingBufferSetsTheBadBit)
{
    class Failing : public std::streambuf {
    protected:
        // Standard input functions catch what the buffer throws and set the bad bit; they pass the
        // exception on only if the stream's exceptions() includes that bit. The two streams below
        // cover both outcomes.
        int_type underflow() override { throw std::ios_base::failure("read"); }
    };
    Failing buffer;
    std::istream in(&buffer);
    // With the default exception mask the failure shows only in the stream's state, so the call
    // returns and endedBy() can tell the reason.
    Ints numbers;
    EXPECT_FALSE(readNumberLine(in, numbers));
    EXPECT_EQ(endedBy(in), EndedBy::READ_ERROR);
    std::istream throwing(&buffer);
    throwing.exceptions(std::ios_base::badbit);
    EXPECT_THROW(readNumberLine(throwing, numbers), std::ios_base::failure);
}

// The guide's record read a line at a time: blank lines between the records,
// whitespace-only ones and CR LF line ends give the answer of the plain file.
class Largest : public MaxSearch<Reading, int> {
protected:
    // The search compares by the value but keeps the whole record, so the name can be read from
    // optElem() afterwards.
    int func(const Reading& e) const override { return e.value; }
};

// Overrides no condition, so it counts every record.
class Readings : public Counting<Reading> {};

TEST(GuideRecord, BlankLinesAndCrLfGiveTheAnswerOfThePlainFile)
{
    TempDir dir;
    // The same three records written plainly, with blank and whitespace-only lines, and with CR LF
    // ends. All values are negative, so a search that wrongly started from 0 would not give -1.
    for (const char* bytes : {"n -3\nm -1\nk -7\n", "n -3\n\n\n\nm -1\n \t\n\nk -7\n\n",
                              "\r\nn -3\r\n\r\n\r\nm -1\r\n \t\r\nk -7\r\n\r\n"}) {
        SCOPED_TRACE(bytes);
        SeqInFileEnumerator<Reading> forMax(dir.write("r.txt", bytes).string());
        Largest largest;
        largest.addEnumerator(&forMax);
        largest.run();
        EXPECT_EQ(forMax.endedBy(), endOfInput);
        ASSERT_TRUE(largest.found());
        EXPECT_EQ(largest.opt(), -1);
        EXPECT_EQ(largest.optElem().name, "m");
        // A new enumerator for the second pattern, because the first has already read its file to
        // the end and first() does not rewind.
        SeqInFileEnumerator<Reading> forCount(dir.write("r.txt", bytes).string());
        Readings count;
        count.addEnumerator(&forCount);
        count.run();
        EXPECT_EQ(count.result(), 3U);
    }
    // The name m has no value, so its line is malformed and only the record of n comes out.
    SeqInFileEnumerator<Reading> bad(dir.write("r.txt", "n -3\n\nm\n").string());
    EXPECT_EQ(drain(bad).size(), 1U);
    EXPECT_EQ(bad.endedBy(), malformed);
}

} // namespace
