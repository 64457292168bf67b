#pragma once

#include <sstream>
#include <type_traits>

#include "enumerator.hpp"

// Enumerates the Items that operator>> extracts from a private copy of the
// unread rest of a string stream. Read-ahead, like SeqInFileEnumerator.
template <StreamItem Item>
class StringStreamEnumerator : public Enumerator<Item> {
public:
    // Copies every unread character of ss, whatever its state flags, and moves
    // its read position to the end; ss's flags are left as they were. With
    // nothing left to copy, the enumeration is at its end from the start.
    explicit StringStreamEnumerator(std::stringstream& ss)
    {
        _ss << ss.rdbuf();
        if constexpr (std::is_same_v<Item, char>) {
            _ss.unsetf(std::ios_base::skipws);
        }
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { StringStreamEnumerator::next(); }
    void next() override { _ss >> _df; }
    bool end() const override { return _ss.fail(); }
    Item current() const override { return _df; }

protected:
    std::stringstream _ss;
    Item _df{};
};
