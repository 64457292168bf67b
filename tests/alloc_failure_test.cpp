// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Running out of memory inside the stream enumerators, the line enumerator,
// the line reader and the reader of a line of numbers.
// The standard stream operations catch std::bad_alloc and turn it into a
// failed stream, which would read as the end of the input; these tests make
// large allocations fail and check that the exception comes through instead.
//
// This executable replaces the global allocation functions, so it is kept
// apart from the other tests.

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/horgasz.hpp"
#include "examples/cookbook/recipe.hpp"
#include "patterns/lineenumerator.hpp"
#include "patterns/readers.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

// What the replacement allocator throws: a bad_alloc of its own type, so that
// a test can tell the original exception from a new one made on the way.
struct Exhausted : std::bad_alloc {};

constexpr std::size_t limit = std::size_t{1} << 20;

// While armed, allocations of at least `limit` bytes are counted, and the one
// numbered failAt (from 1) fails, or every one when failAt is 0.
bool armed = false;
int failAt = 0;
int largeAllocations = 0;
bool failed = false;
// While true, every allocation sets errno, as a C library may on success.
bool changesErrno = false;

// Arms the allocator while it lives.
class LargeAllocationsFail {
public:
    // Every large allocation fails.
    LargeAllocationsFail() : LargeAllocationsFail(0) {}
    // Only the large allocation numbered n fails.
    explicit LargeAllocationsFail(int n)
    {
        failAt = n;
        largeAllocations = 0;
        failed = false;
        armed = true;
    }
    ~LargeAllocationsFail() { armed = false; }
    LargeAllocationsFail(const LargeAllocationsFail&) = delete;
    LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};

// Larger than the limit, so that holding it takes an allocation that fails.
std::string large(char c)
{
    // Braces would pick the initializer-list constructor: two chars.
    return std::string(2 * limit, c); // NOLINT(modernize-return-braced-init-list)
}

} // namespace

// NOLINTBEGIN(cppcoreguidelines-no-malloc,hicpp-no-malloc)
void* operator new(std::size_t size)
{
    if (changesErrno) {
        errno = EDOM;
    }
    if (armed && size >= limit) {
        ++largeAllocations;
        if (failAt == 0 || largeAllocations == failAt) {
            failed = true;
            throw Exhausted();
        }
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

// GCC 12 at -O2 takes the free() of these replacements for the mismatched
// release of memory from operator new; here it is the malloc() above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t /*size*/) noexcept
{
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
// NOLINTEND(cppcoreguidelines-no-malloc,hicpp-no-malloc)

namespace {

TEST(AllocationFailure, TheReplacementAllocatorFailsOnlyLargeRequestsWhileArmed)
{
    const LargeAllocationsFail every;
    // Called directly, so that no compiler may leave the allocation out.
    EXPECT_THROW(::operator delete(::operator new(limit)), Exhausted);
    EXPECT_NO_THROW(::operator delete(::operator new(limit - 1)));
}

TEST(AllocationFailure, CopyingTheRestOfTheStreamThrowsInsteadOfEndingEmpty)
{
    std::stringstream source("name " + large('t') + " b");
    std::string name;
    source >> name;
    const LargeAllocationsFail every;
#ifdef _LIBCPP_VERSION
    // libc++'s string buffer swallows the exception and stops: all that is
    // left to see is a copy cut short, reported as a bad_alloc of its own.
    EXPECT_THROW(StringStreamEnumerator<std::string>{source}, std::bad_alloc);
#else
    // libstdc++ rethrows the original under the fail-bit mask.
    EXPECT_THROW(StringStreamEnumerator<std::string>{source}, Exhausted);
#endif
}

TEST(AllocationFailure, ExtractingATokenThrowsTheOriginalInsteadOfEndingTheWalk)
{
    std::stringstream source("a " + large('t') + " c");
    StringStreamEnumerator<std::string> en(source);
    en.first();
    ASSERT_EQ(en.current(), "a");
    {
        const LargeAllocationsFail every;
        EXPECT_THROW(en.next(), Exhausted);
    }
    // The walk is over, and it did not end on malformed input.
    EXPECT_TRUE(en.end());
    EXPECT_FALSE(en.formatError());
}

TEST(AllocationFailure, SmallTokensStillEnumerateWhileLargeAllocationsFail)
{
    std::stringstream source(" x y ");
    const LargeAllocationsFail every;
    StringStreamEnumerator<std::string> en(source);
    EXPECT_EQ(drain(en), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(en.formatError());
}

// LineEnumerator keeps the standard behaviour: the bad_alloc inside getline
// becomes the bad bit, which ends the walk as a read error, not as the end.
TEST(AllocationFailure, ALineTooLongForMemoryIsAReadErrorNotTheEnd)
{
    TempDir dir;
    LineEnumerator en(dir.write("lines.txt", "a\n" + large('l') + "\nb\n").string());
    en.first();
    ASSERT_EQ(en.current(), "a");
    {
        const LargeAllocationsFail every;
        en.next();
    }
    EXPECT_TRUE(en.end());
    EXPECT_TRUE(en.readError());
}

// How reading one line went with each large allocation of it failing in
// turn, the first, then the second, and so on: the reader threw, or the
// stream says the line could not be read (its bad bit, which a file
// enumerator reports as a read error), or check(n) judges what it read.
struct Outcomes {
    int thrown = 0;
    int bad = 0;
};

template <typename Read, typename Check>
Outcomes eachLargeAllocationFailing(const std::string& line, Read read, Check check)
{
    Outcomes outcomes;
    for (int n = 1;; ++n) {
        std::istringstream in(line);
        bool threw = false;
        bool allocationFailed = false;
        {
            const LargeAllocationsFail nth(n);
            try {
                read(in);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            allocationFailed = failed;
        }
        if (threw) {
            ++outcomes.thrown;
        } else if (in.bad()) {
            ++outcomes.bad;
        } else {
            check(n);
            if (!allocationFailed) {
                return outcomes; // every large allocation of the line had its turn
            }
        }
    }
}

// The line is read whole, or the reader throws, or the stream says the line
// could not be read. A record that holds less than the line while the stream
// looks fine is the fault this guards against.
TEST(AllocationFailure, ALineIsReadWhollyOrNotAtAll)
{
    const std::string name = large('n');
    const std::string longCatch = large('c');
    const std::vector<std::string> catches{"a", longCatch, "b"};
    horgasz h;
    const Outcomes outcomes = eachLargeAllocationFailing(
        name + " a " + longCatch + " b\n",
        [&h](std::istream& in) {
            // Emptied, not assigned, which bugprone-exception-escape flags here.
            h.Nev.clear();
            h.Fogasok.clear();
            in >> h;
        },
        [&](int n) {
            EXPECT_EQ(h.Nev.size(), name.size()) << "large allocation " << n << " failed";
            EXPECT_TRUE(h.Nev == name && h.Fogasok == catches) << "large allocation " << n << " failed";
        });
    EXPECT_GT(outcomes.thrown, 0) << "no failure reached the reader as an exception";
}

// readNumberLine(): a name too long for memory sets the bad bit, as the
// string extraction does, and numbers too many for it throw.
TEST(AllocationFailure, ALineOfNumbersIsReadWhollyOrNotAtAll)
{
    const std::string name = large('n');
    std::string line = name;
    std::vector<int> numbers;
    for (int i = 0; i < 300000; ++i) {
        line += ' ';
        line += static_cast<char>('0' + i % 10);
        numbers.push_back(i % 10);
    }
    line += '\n';
    std::string readName;
    std::vector<int> read;
    const Outcomes outcomes = eachLargeAllocationFailing(
        line, [&](std::istream& in) { readNumberLine(in, readName, read); },
        [&](int n) { EXPECT_TRUE(readName == name && read == numbers) << "large allocation " << n << " failed"; });
    EXPECT_GT(outcomes.thrown, 0) << "no failure of the numbers reached the reader as an exception";
    EXPECT_GT(outcomes.bad, 0) << "no failure of the name set the bad bit";
}

// A walk that ended on a read error.
class FailedRead : public Enumerator<int> {
public:
    void first() override {}
    void next() override {}
    bool end() const override { return true; }
    int current() const override { return 0; }
    EndedBy endedBy() const override { return EndedBy::READ_ERROR; }
};

// recipe.hpp's finish() names the read's errno, not what an allocation on the
// way to the message left: a path too long for the string's own buffer.
TEST(AllocationFailure, AReadErrorIsReportedWithTheErrnoOfTheRead)
{
    const FailedRead walked;
    const std::string path(64, 'p');
    for (const bool withLine : {false, true}) {
        std::string reason = "no Failure";
        errno = EIO;
        changesErrno = true;
        try {
            withLine ? finish(walked, path, 3) : finish(walked, path);
        } catch (const Failure& failure) {
            reason = failure.reason;
        }
        changesErrno = false;
        EXPECT_EQ(reason, std::strerror(EIO)) << (withLine ? "with a line" : "without a line");
    }
}

} // namespace
