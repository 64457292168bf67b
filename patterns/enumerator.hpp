// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <ios>
#include <istream>
#include <type_traits>
#include <utility>

// What an enumerator that reads from a stream needs of its elements: it
// default-constructs one, fills it with >> from a std::istream and hands out
// copies of it.
// (clang-format 14 mangles requires-expressions.)
// clang-format off
template <typename T>
concept StreamItem = std::default_initializable<T> && std::copy_constructible<T> &&
    requires(std::istream& in, T& item) {
        { in >> item } -> std::convertible_to<std::istream&>;
    };
// clang-format on

// The character types, whose standard >> takes one character instead of a number.
template <typename T>
inline constexpr bool isCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t>;

// The Items whose standard >> skips whitespace and then parses a number: the
// arithmetic types, bool included, other than the character types.
template <typename T>
concept NumberItem = std::is_arithmetic_v<T> && !isCharacter<std::remove_cv_t<T>>;

// Marks the item just read from in as malformed, the way formatError() of
// both stream enumerators reads it: the stream is failed and not at its end.
// An Item's own >> that rejects what it read calls this, also when the
// getline or extraction it made reached the end of the input (a last line
// without a line feed), which would otherwise look like the plain end.
inline void markMalformed(std::istream& in)
{
    in.clear((in.rdstate() & ~std::ios_base::eofbit) | std::ios_base::failbit);
}

// One extraction of a stream enumerator's read-ahead: in >> item. For a
// NumberItem the whitespace before the item is skipped first, so that an
// extraction that then fails has met an item: a malformed or out-of-range
// number that runs into the end of the input ("3 17 -", "3 99999999999") is
// marked malformed, while whitespace alone before the end is the end.
template <StreamItem Item>
void readItem(std::istream& in, Item& item)
{
    if constexpr (NumberItem<Item>) {
        // The sentry that >> itself makes first: it skips the whitespace and,
        // when nothing else is left, fails the stream at its end. A read
        // error while it skips sets the bad bit, as inside >>.
        if (const std::istream::sentry ahead(in); !ahead) {
            return;
        }
        in >> item;
        if (in.fail() && !in.bad()) {
            markMalformed(in);
        }
    } else {
        in >> item;
    }
}

// The interface through which any sequence of Item values is walked.
// Elements leave an enumerator as copies; current() never advances.
template <typename Item>
class Enumerator {
public:
    // Positions the enumeration on its first element.
    virtual void first() = 0;
    // Advances to the following element.
    virtual void next() = 0;
    // True when there is no current element.
    virtual bool end() const = 0;
    // A copy of the element the enumeration stands on; only valid while !end().
    virtual Item current() const = 0;
    virtual ~Enumerator() = default;

    // end() and current() once more without their const, final, forwarding
    // to them: an enumerator that defines either without its const would
    // hide the framework's one; it overrides one of these instead and does
    // not compile, and the compiler's note quotes the declaration's line,
    // whose comment says what to write.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
#endif
    virtual bool end() final // write: bool end() const override
    {
        return std::as_const(*this).end();
    }
    virtual Item current() final // write: Item current() const override
    {
        return std::as_const(*this).current();
    }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
};
