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
#include <type_traits>
#include <utility>

// libstdc++ cancels a thread by unwinding it with an exception of its own,
// which an input function must let through.
#if defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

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
// NumberItem the number is a whole whitespace-separated word, as >> reads it
// (a leading + or zeros included): the whitespace before it is skipped first,
// so that an extraction that then fails has met an item. A malformed or
// out-of-range number, one that runs into the end of the input ("3 17 -",
// "3 99999999999"), one that something other than whitespace follows ("5-3",
// "12kg", "0x10") and a minus sign for an unsigned integer type other than
// bool ("-5") are marked malformed; whitespace alone before the end is the
// end. What follows the number is left in the stream.
template <StreamItem Item>
void readItem(std::istream& in, Item& item)
{
    if constexpr (NumberItem<Item>) {
        using Traits = std::istream::traits_type;
        using Int = Traits::int_type;
        // The sentry that >> itself makes first: it skips the whitespace and,
        // when nothing else is left, fails the stream at its end. A read
        // error while it skips sets the bad bit, as inside >>.
        if (const std::istream::sentry ahead(in); !ahead) {
            return;
        }
        // Called in a handler of what the stream buffer threw: sets the bad
        // bit and rethrows it when the stream's exception mask has the bad
        // bit, as an input function of the stream does.
        const auto setBadAndRethrow = [&in] {
            const std::exception_ptr thrown = std::current_exception();
            const std::ios_base::iostate mask = in.exceptions();
            in.exceptions(std::ios_base::goodbit);
            in.setstate(std::ios_base::badbit);
            try {
                // Throws std::ios_base::failure, the stream being bad now,
                // when the mask has the bad bit.
                in.exceptions(mask);
            } catch (const std::ios_base::failure&) {
                std::rethrow_exception(thrown);
            }
        };
        // True when c ends a word: the end of the input or whitespace, as the
        // stream's locale has it.
        const auto endsWord = [&in](Int c) {
            return Traits::eq_int_type(c, Traits::eof()) || std::isspace(Traits::to_char_type(c), in.getloc());
        };
        // The same in the classic locale, told without asking it, whose facet
        // lookup would cost more than the rest of the number.
        const auto endsClassicWord = [](Int c) {
            if (Traits::eq_int_type(c, Traits::eof())) {
                return true;
            }
            const char ch = Traits::to_char_type(c);
            return ch == ' ' || (ch >= '\t' && ch <= '\r');
        };
        constexpr bool isUnsigned = std::is_unsigned_v<Item> && !std::is_same_v<Item, bool>;
        if constexpr (std::is_integral_v<Item> && !std::is_same_v<Item, bool>) {
            // In the classic locale and base 10, >> reads [+-]?[0-9]+ within
            // the type's range (and a minus sign for an unsigned type): that
            // is parsed here, straight from the stream buffer, at a fraction
            // of the cost of the locale's num_get. Any other locale or base
            // goes through >> below.
            if ((in.flags() & std::ios_base::basefield) == std::ios_base::dec &&
                in.getloc() == std::locale::classic()) {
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
                    // A minus sign for an unsigned type is refused below with
                    // nothing read and nothing stored, as on the >> path.
                    if (!isUnsigned || !negative) {
                        if (negative || Traits::eq_int_type(c, Traits::to_int_type('+'))) {
                            c = buffer.snextc();
                        }
                        // The largest magnitude of the sign read.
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
                    // A cancelled thread unwinds through here: let it, as >> does.
                    // (It carries no object: UndefinedBehaviorSanitizer reports
                    // this handler as a reference bound to null.)
                    throw;
#endif
                } catch (...) {
                    setBadAndRethrow();
                    return;
                }
                if (isUnsigned && negative) {
                    markMalformed(in);
                    return;
                }
                const bool atEnd = Traits::eq_int_type(c, Traits::eof());
                // What >> stores: 0 without digits, the nearest limit of the
                // sign read when out of range.
                if (!digits) {
                    item = 0;
                } else if (overflow) {
                    item = negative ? std::numeric_limits<Item>::min() : std::numeric_limits<Item>::max();
                } else {
                    item = negative ? static_cast<Item>(Magnitude(0) - magnitude) : static_cast<Item>(magnitude);
                }
                if (!digits || overflow || !endsClassicWord(c)) {
                    markMalformed(in);
                } else if (atEnd) {
                    in.setstate(std::ios_base::eofbit);
                }
                return;
            }
        }
        // The next character, left unread, as peek() gives it but without
        // the second sentry that peek() makes: the sentry or >> has just
        // looked at it.
        const auto nextCharacter = [&in, &setBadAndRethrow]() -> Int {
            try {
                return in.rdbuf()->sgetc();
#if defined(__GLIBCXX__)
            } catch (abi::__forced_unwind&) {
                throw;
#endif
            } catch (...) {
                setBadAndRethrow();
                return Traits::eof();
            }
        };
        // >> takes a minus sign for an unsigned type and negates the value.
        if constexpr (isUnsigned) {
            if (Traits::eq_int_type(nextCharacter(), Traits::to_int_type('-'))) {
                markMalformed(in);
                return;
            }
        }
        in >> item;
        if (in.fail()) {
            if (!in.bad()) {
                markMalformed(in);
            }
        } else if (!in.eof() && !endsWord(nextCharacter())) {
            markMalformed(in);
        }
    } else {
        in >> item;
    }
}

// Reads one record's fields in order, each with readItem(), for an Item's own
// >>: return readFields(in, r.name, r.value). Before the first field the
// plain end of the input is the end; once the first field is read, a later
// field that is missing, at the end of the input too, or malformed marks the
// record malformed. Like >>, it reads across line ends.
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
