// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/enumerator.hpp"

#if defined(__linux__) && defined(__GLIBCXX__) && defined(__x86_64__)
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "patterns/seqinfileenumerator.hpp"
#include "support.hpp"
#endif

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
// read, what is still unread after it, and whether the mask made it throw.
struct Outcome {
    std::ios_base::iostate state;
    std::string value;
    std::string rest;
    bool threw = false;
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* os)
    {
        *os << "state " << o.state << ", value " << o.value << ", rest '" << o.rest << "'"
            << (o.threw ? ", threw" : "");
    }
};

// The value and the rest are compared after a malformed number too: both
// ways must store and read what >> does (the value starts as 42, which >>
// leaves alone only where it reads nothing).
template <typename Int>
Outcome readOnce(const std::string& input, const std::locale& loc, std::ios_base::iostate mask = std::ios_base::goodbit)
{
    std::istringstream in(input);
    in.imbue(loc);
    in.exceptions(mask);
    Int value = 42;
    bool threw = false;
    try {
        readItem(in, value);
    } catch (const std::ios_base::failure&) {
        threw = true;
    }
    Outcome out{in.rdstate(), std::to_string(value), "", threw};
    in.exceptions(std::ios_base::goodbit);
    in.clear();
    out.rest.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

// A minus sign for an unsigned type is malformed, nothing read, both ways;
// under a mask with the fail bit that throws ios_base::failure and leaves the
// stream failed, never bad: it is no read error.
TEST(ReadItem, AMinusSignForAnUnsignedTypeIsMalformedUnderEitherMask)
{
    const std::locale classic = std::locale::classic();
    for (const std::locale& loc : {classic, std::locale(classic, new std::numpunct<char>)}) {
        EXPECT_EQ(readOnce<unsigned>("-5 ", loc), (Outcome{std::ios_base::failbit, "42", "-5 ", false}));
        EXPECT_EQ(readOnce<unsigned>("-5 ", loc, std::ios_base::failbit),
                  (Outcome{std::ios_base::failbit, "42", "-5 ", true}));
    }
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

// A locale whose whitespace includes the comma: the word ends where the
// stream's own locale says, in a locale other than the classic one.
class CommaIsSpace : public std::ctype<char> {
public:
    CommaIsSpace() : std::ctype<char>(table()) {}

private:
    static const mask* table()
    {
        static const std::vector<mask> withComma = [] {
            std::vector<mask> t(classic_table(), classic_table() + table_size);
            t[static_cast<unsigned char>(',')] |= space;
            return t;
        }();
        return withComma.data();
    }
};

TEST(ReadItem, ANumberEndsWhereTheStreamsLocaleSeesWhitespace)
{
    std::istringstream in("1,2,3");
    in.imbue(std::locale(std::locale::classic(), new CommaIsSpace));
    std::vector<int> read;
    for (int value = 0; readItem(in, value), !in.fail();) {
        read.push_back(value);
    }
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(in.eof()) << "the end, not a malformed number";
}

#if defined(__linux__) && defined(__GLIBCXX__) && defined(__x86_64__)
// libstdc++ cancels a thread by unwinding it with an exception that every
// handler must let through, or the process aborts. A reader of a FIFO is
// cancelled while it waits for what follows: inside a number's parse, and
// in the whitespace after a number of a line (the buffer peek of the line
// readers); its thread must end as cancelled.
TEST(ReadItem, LetsACancelledThreadUnwind)
{
#ifdef LEGHORGASZ_UNDER_UBSAN
    // The forced unwind carries no object, and UBSan reports the handler
    // that lets it through as a reference bound to null.
    GTEST_SKIP() << "UndefinedBehaviorSanitizer takes the forced unwind's handler for a null reference";
#endif
    struct Start {
        std::string path;
        bool numberLine;
        std::atomic<pid_t> tid{0};
    };
    const auto read = [](void* arg) -> void* {
        auto* s = static_cast<Start*>(arg);
        s->tid.store(static_cast<pid_t>(syscall(SYS_gettid)));
        if (s->numberLine) {
            std::ifstream in(s->path, std::ios_base::binary);
            std::vector<int> numbers;
            readNumberLine(in, numbers); // waits after "3 " for what follows
        } else {
            SeqInFileEnumerator<int> numbers(s->path);
            numbers.first(); // waits inside "12" for what follows
        }
        return nullptr;
    };
    for (const auto& [written, numberLine] : {std::pair{"12", false}, std::pair{"3 ", true}}) {
        SCOPED_TRACE(written);
        TempDir dir;
        Start start{(dir.path() / "fifo").string(), numberLine};
        ASSERT_EQ(mkfifo(start.path.c_str(), 0600), 0);
        pthread_t reader{};
        ASSERT_EQ(pthread_create(&reader, nullptr, read, &start), 0);
        const int writer = open(start.path.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        const auto size = static_cast<ssize_t>(std::char_traits<char>::length(written));
        ASSERT_EQ(write(writer, written, static_cast<std::size_t>(size)), size);
        // Time to take the text in and ask for more.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Cancel it only once it waits in read(2) (system call 0 on x86_64),
        // which the reader has called for the character after the text.
        bool waiting = false;
        for (int tries = 0; tries < 500 && !waiting; ++tries) {
            std::ifstream syscallFile("/proc/self/task/" + std::to_string(start.tid.load()) + "/syscall");
            std::string number;
            waiting = start.tid.load() != 0 && (syscallFile >> number) && number == "0";
            if (!waiting) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ASSERT_TRUE(waiting) << "the reader never waited in read(2)";
        ASSERT_EQ(pthread_cancel(reader), 0);
        void* result = nullptr;
        ASSERT_EQ(pthread_join(reader, &result), 0);
        close(writer);
        EXPECT_EQ(result, PTHREAD_CANCELED);
    }
}
#endif

} // namespace
