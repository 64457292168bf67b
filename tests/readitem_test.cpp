// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <ios>
#include <istream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/enumerator.hpp"

namespace {

// Words at the edges of the integer types' ranges and of what >> accepts.
const std::vector<std::string> integerWords = {"0",
                                               "+0",
                                               "-0",
                                               "007",
                                               "+007",
                                               "-007",
                                               "+",
                                               "-",
                                               "+-1",
                                               "-+1",
                                               "--1",
                                               "++1",
                                               "1+",
                                               "5-3",
                                               "12kg",
                                               "0x10",
                                               "1e5",
                                               "1.5",
                                               "x",
                                               "\xC3\xA1",
                                               "1\xC3\xA1",
                                               "127",
                                               "128",
                                               "-128",
                                               "-129",
                                               "255",
                                               "256",
                                               "32767",
                                               "32768",
                                               "-32768",
                                               "-32769",
                                               "65535",
                                               "65536",
                                               "2147483647",
                                               "2147483648",
                                               "-2147483648",
                                               "-2147483649",
                                               "4294967295",
                                               "4294967296",
                                               "9223372036854775807",
                                               "9223372036854775808",
                                               "-9223372036854775808",
                                               "-9223372036854775809",
                                               "18446744073709551615",
                                               "18446744073709551616",
                                               "-18446744073709551615",
                                               "99999999999999999999999999",
                                               "00000000000000000000000000000000000000001"};

// What readItem() leaves: the stream's state, the value when the number was
// read, and what is still unread after it.
struct Outcome {
    std::ios_base::iostate state;
    std::string value;
    std::string rest;
    bool operator==(const Outcome&) const = default;
};

template <typename Int>
Outcome readOnce(const std::string& input, const std::locale& loc)
{
    std::istringstream in(input);
    in.imbue(loc);
    Int value{};
    readItem(in, value);
    Outcome out{in.rdstate(), "", ""};
    if (!in.fail()) {
        out.value = std::to_string(value);
        in.clear();
        out.rest.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

// The integer types are parsed straight from the stream buffer in the
// classic locale; in any other locale they go through >>. A locale equal to
// the classic one in all but identity takes the second way, so the two must
// agree on every word, whatever follows it.
template <typename Int>
void expectTheSameAsExtraction()
{
    const std::locale classic = std::locale::classic();
    const std::locale lookalike(classic, new std::numpunct<char>);
    ASSERT_FALSE(lookalike == classic);
    for (const std::string& word : integerWords) {
        for (const char* after : {"", " ", "\n 9", "\t", "x", "-", "."}) {
            const std::string input = " " + word + after;
            SCOPED_TRACE(input);
            EXPECT_EQ(readOnce<Int>(input, classic), readOnce<Int>(input, lookalike));
        }
    }
}

TEST(ReadItem, ParsesIntegersAsExtractionDoes)
{
    expectTheSameAsExtraction<short>();
    expectTheSameAsExtraction<unsigned short>();
    expectTheSameAsExtraction<int>();
    expectTheSameAsExtraction<unsigned>();
    expectTheSameAsExtraction<long>();
    expectTheSameAsExtraction<unsigned long>();
    expectTheSameAsExtraction<long long>();
    expectTheSameAsExtraction<unsigned long long>();
}

TEST(ReadItem, KeepsTheRangeOfEachIntegerType)
{
    const std::locale classic = std::locale::classic();
    EXPECT_EQ(readOnce<short>("-32768 ", classic), (Outcome{std::ios_base::goodbit, "-32768", " "}));
    EXPECT_EQ(readOnce<short>("32768 ", classic).state, std::ios_base::failbit);
    EXPECT_EQ(readOnce<long long>("-9223372036854775808", classic),
              (Outcome{std::ios_base::eofbit, "-9223372036854775808", ""}));
    EXPECT_EQ(readOnce<unsigned long long>("18446744073709551615\n", classic),
              (Outcome{std::ios_base::goodbit, "18446744073709551615", "\n"}));
    EXPECT_EQ(readOnce<unsigned long long>("18446744073709551616", classic).state, std::ios_base::failbit);
}

// An Item's own >> may set the stream's base: the number is then read as >>
// reads it in that base, still as a whole word.
TEST(ReadItem, ReadsInTheBaseTheStreamIsSetTo)
{
    std::istringstream in("ff 10 1g");
    in >> std::hex;
    int value = 0;
    readItem(in, value);
    EXPECT_EQ(value, 255);
    readItem(in, value);
    EXPECT_EQ(value, 16);
    readItem(in, value);
    EXPECT_TRUE(in.fail());
    EXPECT_FALSE(in.eof());
}

// Hands out its text and then, asked for more, throws.
class ThrowingAtTheEnd : public std::streambuf {
public:
    explicit ThrowingAtTheEnd(std::string text) : _text(std::move(text))
    {
        setg(_text.data(), _text.data(), _text.data() + _text.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("read failed"); }

private:
    std::string _text;
};

// What the stream buffer throws while a number is read is what it is inside
// >>: the bad bit, and the exception itself when the stream's mask asks for
// it; never a malformed number or the end.
TEST(ReadItem, AStreamBufferThatThrowsSetsTheBadBitAsExtractionDoes)
{
    const std::locale classic = std::locale::classic();
    for (const std::locale& loc : {classic, std::locale(classic, new std::numpunct<char>)}) {
        {
            ThrowingAtTheEnd buffer("12");
            std::istream in(&buffer);
            in.imbue(loc);
            int value = 0;
            EXPECT_NO_THROW(readItem(in, value));
            EXPECT_TRUE(in.bad());
        }
        {
            ThrowingAtTheEnd buffer("12");
            std::istream in(&buffer);
            in.imbue(loc);
            in.exceptions(std::ios_base::badbit);
            int value = 0;
            EXPECT_THROW(readItem(in, value), std::runtime_error);
            EXPECT_TRUE(in.bad());
            EXPECT_EQ(in.exceptions(), std::ios_base::badbit);
        }
    }
}

} // namespace
