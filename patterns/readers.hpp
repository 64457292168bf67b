// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <exception>
#include <ios>
#include <istream>
#include <limits>
#include <locale>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

// What a stream enumerator needs of its elements: it default-constructs one,
// fills it with >> from a std::istream and hands out copies of it.
// clang-format off
template <typename T>
concept StreamItem = std::default_initializable<T> && std::copy_constructible<T> &&
    requires(std::istream& in, T& item) {
        { in >> item } -> std::convertible_to<std::istream&>;
    };
// clang-format on

// What ended a walk: nothing yet, the plain end of the input, an item that
// could not be read, or a read error.
enum class EndedBy { NOT_ENDED, END_OF_INPUT, MALFORMED_ITEM, READ_ERROR };

// What in's state says of the read that failed it (NOT_ENDED while it has not).
inline EndedBy endedBy(const std::istream& in)
{
    if (!in.fail()) {
        return EndedBy::NOT_ENDED;
    }
    if (in.bad()) {
        return EndedBy::READ_ERROR;
    }
    return in.eof() ? EndedBy::END_OF_INPUT : EndedBy::MALFORMED_ITEM;
}

// Marks the item just read from in as malformed: failed, and not at its end,
// also when the read reached the end of the input.
inline void markMalformed(std::istream& in)
{
    in.clear((in.rdstate() & ~std::ios_base::eofbit) | std::ios_base::failbit);
}

namespace patterns::detail {

// The character types, whose standard >> takes one character, not a number.
template <typename T>
inline constexpr bool isCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t>;

// The Items whose >> skips whitespace, then parses a number.
template <typename T>
concept NumberItem = std::is_arithmetic_v<T> && !isCharacter<std::remove_cv_t<T>>;

using Traits = std::istream::traits_type;
using Int = Traits::int_type;

// In a handler of what in's buffer threw: sets the bad bit and rethrows it
// when the exception mask has the bad bit, as an input function does.
inline void setBadAndRethrow(std::istream& in)
{
    const std::exception_ptr thrown = std::current_exception();
    const std::ios_base::iostate mask = in.exceptions();
    in.exceptions(std::ios_base::goodbit);
    in.setstate(std::ios_base::badbit);
    try {
        in.exceptions(mask);
    } catch (const std::ios_base::failure&) {
        std::rethrow_exception(thrown);
    }
}

// read(*in.rdbuf()); eof, with the bad bit set, when the buffer throws.
template <typename Read>
Int fromBuffer(std::istream& in, Read read)
{
    try {
        return read(*in.rdbuf());
#if defined(__GLIBCXX__)
    } catch (abi::__forced_unwind&) {
        throw;
#endif
    } catch (...) {
        setBadAndRethrow(in);
        return Traits::eof();
    }
}

// The next character of in, left unread (eof after a read error).
inline Int peekBuffer(std::istream& in)
{
    return fromBuffer(in, [](std::streambuf& buffer) { return buffer.sgetc(); });
}

// Whitespace of the classic locale, told without asking it.
inline bool isClassicSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// A number read with >>, then held to be a whole word by the stream's locale.
template <NumberItem Item>
void readNumberWord(std::istream& in, Item& item)
{
    if constexpr (std::is_unsigned_v<Item> && !std::is_same_v<Item, bool>) {
        // >> would take a minus sign for an unsigned type and negate the value.
        if (Traits::eq_int_type(peekBuffer(in), Traits::to_int_type('-'))) {
            markMalformed(in);
            return;
        }
    }
    in >> item;
    if (in.fail()) {
        if (!in.bad()) {
            markMalformed(in);
        }
    } else if (!in.eof()) {
        const Int c = peekBuffer(in);
        if (!Traits::eq_int_type(c, Traits::eof()) && !std::isspace(Traits::to_char_type(c), in.getloc())) {
            markMalformed(in);
        }
    }
}

} // namespace patterns::detail

// One extraction of a stream enumerator: in >> item. A number must be a
// whole whitespace-separated word within its type's range (and not negative
// for an unsigned type): otherwise the item is malformed (markMalformed()),
// also at the end of the input. Whitespace alone before the end is the end.
template <StreamItem Item>
void readItem(std::istream& in, Item& item)
{
    if constexpr (patterns::detail::NumberItem<Item>) {
        // The sentry that >> makes: skips whitespace, fails at the end.
        if (const std::istream::sentry ahead(in); !ahead) {
            return;
        }
        if constexpr (std::is_integral_v<Item> && !std::is_same_v<Item, bool>) {
            // In base 10 and the classic locale, >> reads [+-]?[0-9]+ within the
            // type's range: parsed here from the buffer, it must store, leave
            // unread and fail exactly as >> does.
            if ((in.flags() & std::ios_base::basefield) == std::ios_base::dec &&
                in.getloc() == std::locale::classic()) {
                using patterns::detail::Int;
                using patterns::detail::Traits;
                using Magnitude = std::make_unsigned_t<Item>;
                std::streambuf& buffer = *in.rdbuf();
                bool negative = false;
                bool digits = false;
                bool overflow = false;
                Magnitude magnitude = 0;
                Int c = Traits::eof();
                try {
                    c = buffer.sgetc();
                    negative = Traits::eq_int_type(c, Traits::to_int_type('-'));
                    if (!std::is_unsigned_v<Item> || !negative) {
                        if (negative || Traits::eq_int_type(c, Traits::to_int_type('+'))) {
                            c = buffer.snextc();
                        }
                        const Magnitude limit =
                            negative ? static_cast<Magnitude>(Magnitude(std::numeric_limits<Item>::max()) + 1U)
                                     : Magnitude(std::numeric_limits<Item>::max());
                        for (; !Traits::eq_int_type(c, Traits::eof()); c = buffer.snextc()) {
                            const char ch = Traits::to_char_type(c);
                            if (ch < '0' || ch > '9') {
                                break;
                            }
                            digits = true;
                            const auto digit = static_cast<Magnitude>(ch - '0');
                            if (overflow || magnitude > (limit - digit) / 10U) {
                                overflow = true;
                            } else {
                                magnitude = static_cast<Magnitude>(magnitude * 10U + digit);
                            }
                        }
                    }
#if defined(__GLIBCXX__)
                } catch (abi::__forced_unwind&) {
                    throw;
#endif
                } catch (...) {
                    patterns::detail::setBadAndRethrow(in);
                    return;
                }
                // Outside the try: what it throws under the mask is no read error.
                if (std::is_unsigned_v<Item> && negative) {
                    markMalformed(in);
                    return;
                }
                // What >> stores: 0 without digits, the nearest limit when out of range.
                if (!digits) {
                    item = 0;
                } else if (overflow) {
                    item = negative ? std::numeric_limits<Item>::min() : std::numeric_limits<Item>::max();
                } else {
                    item = negative ? static_cast<Item>(Magnitude(0) - magnitude) : static_cast<Item>(magnitude);
                }
                const bool atEnd = Traits::eq_int_type(c, Traits::eof());
                if (!digits || overflow || !(atEnd || patterns::detail::isClassicSpace(Traits::to_char_type(c)))) {
                    markMalformed(in);
                } else if (atEnd) {
                    in.setstate(std::ios_base::eofbit);
                }
                return;
            }
        }
        patterns::detail::readNumberWord(in, item);
    } else {
        in >> item;
    }
}

// Reads one record's fields in order with readItem(), for an Item's own >>:
// return readFields(in, r.name, r.value). The plain end before the first
// field is the end; once it is read, a missing or malformed field marks the
// record malformed. It reads across line ends.
template <StreamItem First, StreamItem... Rest>
std::istream& readFields(std::istream& in, First& first, Rest&... rest)
{
    ::readItem(in, first);
    [[maybe_unused]] const auto field = [&in](auto& f) {
        if (!in.fail()) {
            ::readItem(in, f);
            if (in.fail() && !in.bad()) {
                markMalformed(in);
            }
        }
    };
    (field(rest), ...);
    return in;
}

// True for an empty line and for one of only whitespace: space, \t, \n, \v,
// \f and \r, so a lone "\r" too.
inline bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// One line, as std::getline reads it (ended by a line feed or the end of the
// input; fails at the end), less one carriage return at its end.
inline std::istream& readLine(std::istream& in, std::string& line)
{
    if (std::getline(in, line) && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return in;
}

// readLine() on past blank lines to the next line that is not, or the end.
inline std::istream& readNonBlankLine(std::istream& in, std::string& line)
{
    while (readLine(in, line) && isBlank(line)) {
    }
    return in;
}

// What a reader of lines does with a blank one: reads on past it, or reads
// it as a line of nothing.
enum class OnBlankLine { SKIP, KEEP };

namespace patterns::detail {

// Skips the whitespace of a line, consuming its line feed; returns the next
// character, left unread, or the line feed. skipped tells whether anything was.
inline Int skipInLine(std::istream& in, bool& skipped)
{
    return fromBuffer(in, [&skipped](std::streambuf& buffer) {
        Int c = buffer.sgetc();
        for (; !Traits::eq_int_type(c, Traits::eof()); c = buffer.snextc()) {
            const char ch = Traits::to_char_type(c);
            if (ch == '\n') {
                buffer.sbumpc();
                return c;
            }
            if (!isClassicSpace(ch)) {
                break;
            }
            skipped = true;
        }
        return c;
    });
}

template <StreamItem Item>
std::istream& readLineOf(std::istream& in, std::string* name, std::vector<Item>& items, OnBlankLine blank)
{
    const Int lineFeed = Traits::to_int_type('\n');
    items.clear();
    if (name != nullptr) {
        name->clear();
    }
    Int c = lineFeed;
    for (bool skipped = false; Traits::eq_int_type(c, lineFeed); skipped = false) {
        if (const std::istream::sentry ahead(in, true); !ahead) {
            return in;
        }
        c = skipInLine(in, skipped);
        if (in.bad()) {
            return in;
        }
        if (Traits::eq_int_type(c, Traits::eof())) {
            // A blank last line without a line feed is a line; nothing is the end.
            const bool line = skipped && blank == OnBlankLine::KEEP;
            in.setstate(line ? std::ios_base::eofbit : std::ios_base::eofbit | std::ios_base::failbit);
            return in;
        }
        if (Traits::eq_int_type(c, lineFeed) && blank == OnBlankLine::KEEP) {
            return in;
        }
    }
    if (name != nullptr) {
        ::readItem(in, *name);
        if (in.fail()) {
            return in;
        }
    }
    for (bool skipped = false;;) {
        c = skipInLine(in, skipped);
        if (in.bad() || Traits::eq_int_type(c, lineFeed)) {
            return in;
        }
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(std::ios_base::eofbit);
            return in;
        }
        Item item{};
        ::readItem(in, item);
        if (in.fail()) {
            if (!in.bad()) {
                markMalformed(in);
            }
            return in;
        }
        items.push_back(std::move(item));
    }
}

} // namespace patterns::detail

// One line of numbers, "3 -1 12", into numbers, each read as readItem()
// reads it: a word that is not a number marks the line malformed. Lines end
// as readLine() ends them; a blank one (isBlank()) is skipped with SKIP and
// read as no numbers with KEEP. Fails at the end; assigns every field.
template <StreamItem Number>
std::istream& readNumberLine(std::istream& in, std::vector<Number>& numbers, OnBlankLine blank = OnBlankLine::SKIP)
{
    return patterns::detail::readLineOf(in, nullptr, numbers, blank);
}

// The same after a first word, the name: "anna 3 -1 12". A blank line kept
// has an empty name.
template <StreamItem Number>
std::istream& readNumberLine(std::istream& in, std::string& name, std::vector<Number>& numbers,
                             OnBlankLine blank = OnBlankLine::SKIP)
{
    return patterns::detail::readLineOf(in, &name, numbers, blank);
}
