// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <ios>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>

#include "enumerator.hpp"

// Enumerates the Items that operator>> extracts from a private copy of the
// unread rest of a string stream. Read-ahead, like SeqInFileEnumerator.
// Running out of memory is never taken for the end: the constructor and every
// extraction let std::bad_alloc through, although the standard stream
// operations would otherwise turn it into a failed stream.
template <StreamItem Item>
class StringStreamEnumerator : public Enumerator<Item> {
public:
    // Copies every unread character of ss, whatever its state flags, and moves
    // its read position to the end; ss's flags are left as they were. With
    // nothing left to copy, the enumeration is at its end from the start.
    // Throws std::bad_alloc when the copy does not fit in memory.
    explicit StringStreamEnumerator(std::stringstream& ss)
    {
        using Traits = std::stringstream::traits_type;
        std::streambuf* const source = ss.rdbuf();
        if (Traits::eq_int_type(source->sgetc(), Traits::eof())) {
            // Failed, as inserting nothing leaves it, and at its end, which an
            // empty copy is: the enumeration ends with no format error.
            _ss.setstate(std::ios_base::failbit | std::ios_base::eofbit);
        } else {
            // The insertion reports a failure of its own (libstdc++ turns a
            // bad_alloc into it) by rethrowing it under this mask; a copy that
            // stopped short without a word (libc++ does that) is caught below.
            _ss.exceptions(std::ios_base::failbit);
            _ss << source;
            _ss.exceptions(std::ios_base::goodbit);
            if (!Traits::eq_int_type(source->sgetc(), Traits::eof())) {
                throw std::bad_alloc();
            }
        }
        if constexpr (std::is_same_v<Item, char>) {
            _ss.unsetf(std::ios_base::skipws);
        }
        // Both standard libraries turn a bad_alloc inside an extraction into
        // the bad bit, and rethrow it when that bit is in the mask. A string
        // stream has no read errors of its own, so nothing else sets it, but
        // an Item's >> that sets it itself gets std::ios_base::failure.
        _ss.exceptions(std::ios_base::badbit);
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { StringStreamEnumerator::next(); }
    void next() override { ::readItem(_ss, _df); }
    bool end() const override { return _ss.fail(); }
    Item current() const override { return _df; }

    // True when the walk ended on an item that could not be read, as in
    // SeqInFileEnumerator; false at the plain end of the input.
    [[nodiscard]] bool formatError() const { return _ss.fail() && !_ss.eof() && !_ss.bad(); }

protected:
    std::stringstream _ss;
    Item _df{};
};
