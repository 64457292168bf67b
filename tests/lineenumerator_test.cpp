// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include "patterns/lineenumerator.hpp"

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/counting.hpp"
#include "support.hpp"

namespace {

using Strings = std::vector<std::string>;

// One file for the parameterised test: the bytes written to it and the lines that must come back,
// in order. The name becomes the test's name through the generator at the end of the
// instantiation.
struct LinesCase {
    const char* name;
    std::string bytes;
    Strings lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinesOfAFile : public ::testing::TestWithParam<LinesCase> {};

// drain() walks the enumerator to its end first, so end() and readError() are asked of a finished
// walk.
TEST_P(LinesOfAFile, AreTheBytesBetweenLineFeeds)
{
    TempDir dir;
    LineEnumerator en(dir.write("lines.txt", GetParam().bytes).string());
    EXPECT_EQ(drain(en), GetParam().lines);
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.readError());
}

// One mebibyte in a single line, followed in its case by a short one, so a line cut or split at
// some buffer size would show.
const std::string longLine(1 << 20, 'x');

// A line feed ends a line rather than separating two: "a" and "a\n" both give one line, "\n\n"
// gives two empty ones and an empty file none. Inputs with zero bytes are built with an explicit
// length, or the string would stop at the first zero. The literals after \x1A are split because
// the b that follows would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, LinesOfAFile,
                         ::testing::Values(LinesCase{"EmptyFile", "", {}}, LinesCase{"OneLineFeed", "\n", {""}},
                                           LinesCase{"TwoLineFeeds", "\n\n", {"", ""}},
                                           LinesCase{"NoFinalLineFeed", "a", {"a"}}, LinesCase{"OneLine", "a\n", {"a"}},
                                           LinesCase{"ThreeLines", "a\nb\nc\n", {"a", "b", "c"}},
                                           LinesCase{"ThousandLines", numberedLines(1000), numberStrings(1000)},
                                           LinesCase{"CarriageReturnsKept", "a\r\nb\r\n", {"a\r", "b\r"}},
                                           LinesCase{"LoneCarriageReturnEndsNoLine", "a\rb\n", {"a\rb"}},
                                           LinesCase{"ControlZIsAByte",
                                                     "a\x1A"
                                                     "b\n\x1A",
                                                     {"a\x1A"
                                                      "b",
                                                      "\x1A"}},
                                           LinesCase{"EmptyLineInTheMiddle", "a\n\nb", {"a", "", "b"}},
                                           LinesCase{"BlanksKept", " \ta b \n", {" \ta b "}},
                                           LinesCase{"RawBytes",
                                                     std::string("\0x\n\xC3\xA1\xFF\x80\n\0", 9),
                                                     {std::string("\0x", 2), "\xC3\xA1\xFF\x80", std::string("\0", 1)}},
                                           LinesCase{"LongLine", longLine + "\nshort", {longLine, "short"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineEnumerator, MissingFileThrowsOpenErrorWithErrnoFromTheOpen)
{
    TempDir dir;
    const std::string path = (dir.path() / "absent.txt").string();
    // Cleared so that the ENOENT checked below can only come from the constructor.
    errno = 0;
    try {
        LineEnumerator en(path);
        FAIL() << "opened a file that does not exist";
    } catch (LineEnumerator::Exceptions e) {
        EXPECT_EQ(e, LineEnumerator::OPEN_ERROR);
        EXPECT_EQ(errno, ENOENT);
    }
}

// On Linux a directory can be opened for reading and fails only when read, so this asks for the
// refusal already in the constructor.
TEST(LineEnumerator, ADirectoryIsRefusedAtTheOpen)
{
    TempDir dir;
    errno = 0;
    EXPECT_THROW(LineEnumerator en(dir.path().string()), LineEnumerator::Exceptions);
    EXPECT_EQ(errno, EISDIR);
}

#ifdef __linux__
// Reading /proc/self/mem from its start fails with EIO: address 0 is never mapped.
TEST(LineEnumerator, AFailedReadIsAReadErrorWithLibstdcxx)
{
    LineEnumerator en("/proc/self/mem");
    // The open succeeds here; the failure appears only when first() tries to read a line.
    en.first();
    EXPECT_TRUE(en.end());
#ifdef _LIBCPP_VERSION
    // libc++'s file buffer reports the failed read as the end of the file.
    EXPECT_FALSE(en.readError());
#else
    EXPECT_TRUE(en.readError());
#endif
}
#endif

// Over "a\nb\nc", the second first() moves on to b just as next() would, and the third one, called
// on the unterminated last line c, reaches the end.
TEST(LineEnumerator, CurrentDoesNotAdvanceAndFirstDoesNotRewind)
{
    TempDir dir;
    LineEnumerator en(dir.write("t.txt", "a\nb\nc").string());
    en.first();
    EXPECT_EQ(en.current(), "a");
    EXPECT_EQ(en.current(), "a");
    en.first();
    EXPECT_EQ(en.current(), "b");
    en.next();
    EXPECT_EQ(en.current(), "c");
    en.first();
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.readError());
}

class NonBlankLines : public Counting<std::string> {
protected:
    // The carriage return counts as nothing here because this enumerator leaves it on the lines of
    // a CR LF file.
    bool cond(const std::string& e) const override { return e.find_first_not_of(" \t\r") != std::string::npos; }
};

TEST(LineEnumerator, CountingTheLinesThatHoldSomethingReadsTheFileOnce)
{
    TempDir dir;
    // Five lines: "a", "", " \t\r", "b c\r" and "". Only the first and the fourth hold something,
    // hence 2.
    LineEnumerator en(dir.write("t.txt", "a\n\n \t\r\nb c\r\n\n").string());
    NonBlankLines count;
    count.addEnumerator(&en);
    count.run();
    EXPECT_EQ(count.result(), 2U);
    // A second run reads on from the end: nothing is left.
    count.run();
    EXPECT_EQ(count.result(), 0U);
}

} // namespace
