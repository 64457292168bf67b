// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#include <ios>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "patterns/lineenumerator.hpp"
#include "patterns/numberedenumerator.hpp"
#include "patterns/rangeenumerator.hpp"
#include "patterns/seqinfileenumerator.hpp"
#include "patterns/stringstreamenumerator.hpp"
#include "support.hpp"

namespace {

TEST(EndedBy, AStreamsStateSaysWhatEndedTheRead)
{
    // failbit is what ends a walk: eofbit alone means the last item was read right up to the end
    // of the input and is still good. With failbit set, eofbit separates running out of input from
    // a bad item. badbit outranks both, as the last row shows with all three set.
    const struct {
        std::ios_base::iostate state;
        EndedBy ended;
    } cases[] = {
        {std::ios_base::goodbit, EndedBy::NOT_ENDED},
        {std::ios_base::eofbit, EndedBy::NOT_ENDED},
        {std::ios_base::failbit | std::ios_base::eofbit, EndedBy::END_OF_INPUT},
        {std::ios_base::failbit, EndedBy::MALFORMED_ITEM},
        {std::ios_base::badbit, EndedBy::READ_ERROR},
        {std::ios_base::badbit | std::ios_base::failbit | std::ios_base::eofbit, EndedBy::READ_ERROR},
    };
    for (const auto& c : cases) {
        std::istringstream in;
        // clear() replaces the whole state with the given bits, so no real read is needed to reach
        // each combination.
        in.clear(c.state);
        EXPECT_EQ(endedBy(in), c.ended) << "state " << c.state;
    }
}

// Walks e to its end, asking endedBy() at each element.
template <typename Item>
EndedBy walkToTheEnd(Enumerator<Item>& e)
{
    // On empty input the body never runs, and only the final answer is checked.
    for (e.first(); !e.end(); e.next()) {
        EXPECT_EQ(e.endedBy(), EndedBy::NOT_ENDED);
    }
    return e.endedBy();
}

TEST(EndedBy, TheStreamEnumeratorsTellTheEndFromAMalformedItem)
{
    TempDir dir;
    // In "1 2 x 3" the walk stops at x with input left over. In "1 2-" the lone minus sign runs
    // into the end of the input, so the extraction sets failbit and eofbit together; that state
    // alone would read as END_OF_INPUT, yet MALFORMED_ITEM is expected.
    for (const auto& [input, ended] :
         {std::pair{"", EndedBy::END_OF_INPUT}, std::pair{"1 2\n", EndedBy::END_OF_INPUT},
          std::pair{"1 2 x 3", EndedBy::MALFORMED_ITEM}, std::pair{"1 2-", EndedBy::MALFORMED_ITEM}}) {
        SeqInFileEnumerator<int> file(dir.write("in.txt", input).string());
        EXPECT_EQ(file.endedBy(), EndedBy::NOT_ENDED) << "before first(), " << input;
        EXPECT_EQ(walkToTheEnd(file), ended) << input;
        std::stringstream source(input);
        StringStreamEnumerator<int> string(source);
        EXPECT_EQ(walkToTheEnd(string), ended) << input;
        LineEnumerator lines(dir.write("lines.txt", input).string());
        // Any text makes a valid line, so the inputs malformed as numbers end normally here.
        EXPECT_EQ(walkToTheEnd(lines), EndedBy::END_OF_INPUT) << input;
    }
}

TEST(EndedBy, AnEnumeratorThatCannotFailEndsAtTheEndOfItsInput)
{
    const std::vector<int> numbers{1, 2};
    RangeEnumerator range(numbers);
    EXPECT_EQ(walkToTheEnd(range), EndedBy::END_OF_INPUT);
    const std::vector<int> none;
    RangeEnumerator empty(none);
    EXPECT_EQ(walkToTheEnd(empty), EndedBy::END_OF_INPUT);
}

TEST(EndedBy, NumberedEnumeratorTellsWhatEndedItsInnerOne)
{
    // The walk yields 4 and 5, then fails on the word with input still left.
    std::stringstream source("4 5 five");
    StringStreamEnumerator<int> numbers(source);
    NumberedEnumerator numbered(numbers, 1);
    EXPECT_EQ(walkToTheEnd(numbered), EndedBy::MALFORMED_ITEM);
}

#if defined(__linux__) && !defined(_LIBCPP_VERSION)
// Reading /proc/self/mem from its start fails with EIO; libc++ reads that as the end.
TEST(EndedBy, AFailedReadIsAReadError)
{
    SeqInFileEnumerator<int> numbers("/proc/self/mem");
    EXPECT_EQ(walkToTheEnd(numbers), EndedBy::READ_ERROR);
    LineEnumerator lines("/proc/self/mem");
    EXPECT_EQ(walkToTheEnd(lines), EndedBy::READ_ERROR);
}
#endif

} // namespace
