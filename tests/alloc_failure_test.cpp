// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// Running out of memory inside the stream enumerators. The standard stream
// operations catch std::bad_alloc and turn it into a failed stream, which an
// enumerator would take for the end of its input; these tests make every large
// allocation fail and check that the bad_alloc comes through instead.
//
// This executable replaces the global allocation functions, so it is kept
// apart from the other tests.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

// 0: no allocation fails; otherwise every one of at least this many bytes.
std::size_t failFrom = 0;

// Makes every allocation of at least bytes fail while it lives.
class LargeAllocationsFail {
public:
    explicit LargeAllocationsFail(std::size_t bytes) { failFrom = bytes; }
    ~LargeAllocationsFail() { failFrom = 0; }
    LargeAllocationsFail(const LargeAllocationsFail&) = delete;
    LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};

constexpr std::size_t limit = std::size_t{1} << 20;

// Larger than the limit, so that holding it takes an allocation that fails.
std::string largeToken()
{
    // Braces would pick the initializer-list constructor: two chars.
    return std::string(2 * limit, 't'); // NOLINT(modernize-return-braced-init-list)
}

} // namespace

// NOLINTBEGIN(cppcoreguidelines-no-malloc,hicpp-no-malloc)
void* operator new(std::size_t size)
{
    if (failFrom != 0 && size >= failFrom) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t /*size*/) noexcept
{
    std::free(p);
}
// NOLINTEND(cppcoreguidelines-no-malloc,hicpp-no-malloc)

namespace {

TEST(AllocationFailure, TheReplacementAllocatorFailsOnlyLargeRequestsWhileArmed)
{
    const LargeAllocationsFail armed(limit);
    // Called directly, so that no compiler may leave the allocation out.
    EXPECT_THROW(::operator delete(::operator new(limit)), std::bad_alloc);
    EXPECT_NO_THROW(::operator delete(::operator new(limit - 1)));
}

TEST(AllocationFailure, CopyingTheRestOfTheStreamThrowsInsteadOfEndingEmpty)
{
    std::stringstream source("name " + largeToken() + " b");
    std::string name;
    source >> name;
    const LargeAllocationsFail armed(limit);
    EXPECT_THROW(StringStreamEnumerator<std::string>{source}, std::bad_alloc);
}

TEST(AllocationFailure, ExtractingATokenThrowsInsteadOfEndingTheWalk)
{
    std::stringstream source("a " + largeToken() + " c");
    StringStreamEnumerator<std::string> en(source);
    en.first();
    ASSERT_EQ(en.current(), "a");
    const LargeAllocationsFail armed(limit);
    EXPECT_THROW(en.next(), std::bad_alloc);
}

TEST(AllocationFailure, SmallTokensStillEnumerateWhileLargeAllocationsFail)
{
    std::stringstream source(" x y ");
    const LargeAllocationsFail armed(limit);
    StringStreamEnumerator<std::string> en(source);
    EXPECT_EQ(drain(en), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(en.formatError());
}

} // namespace
