// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <ios>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>

#include "enumerator.hpp"

// Enumerates the Items that readItem() extracts from a private copy of the
// unread rest of a string stream; read-ahead, like SeqInFileEnumerator.
// Running out of memory is std::bad_alloc, never the end.
template <StreamItem Item>
class StringStreamEnumerator : public Enumerator<Item> {
public:
    // Copies every unread character of ss, whatever its state flags, and moves
    // its read position to the end; ss's flags are left as they were. With
    // nothing to copy the walk is at its end from the start. Throws
    // std::bad_alloc when the copy does not fit in memory.
    explicit StringStreamEnumerator(std::stringstream& ss)
    {
        using Traits = std::stringstream::traits_type;
        std::streambuf* const source = ss.rdbuf();
        if (Traits::eq_int_type(source->sgetc(), Traits::eof())) {
            _ss.setstate(std::ios_base::failbit | std::ios_base::eofbit);
        } else {
            // libstdc++ rethrows the insertion's bad_alloc under this mask;
            // libc++ stops short without a word, which the test below sees.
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
        // Both libraries rethrow an extraction's bad_alloc under this mask.
        _ss.exceptions(std::ios_base::badbit);
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { StringStreamEnumerator::next(); }
    void next() override { ::readItem(_ss, _df); }
    bool end() const override { return _ss.fail(); }
    Item current() const override { return _df; }
    EndedBy endedBy() const override { return ::endedBy(_ss); }

    // The walk ended on an item that could not be read (see readItem()).
    [[nodiscard]] bool formatError() const { return _ss.fail() && !_ss.eof() && !_ss.bad(); }

protected:
    std::stringstream _ss;
    Item _df{};
};
