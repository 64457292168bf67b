#pragma once

#include <fstream>
#include <string>
#include <type_traits>

#include "enumerator.hpp"

// Enumerates the Items that operator>> extracts one after another from a text
// file. Read-ahead: first() and next() each extract once, and the enumeration
// ends as soon as the file stream fails (end of input, malformed input or a
// read error alike; readError() tells the last apart).
template <StreamItem Item>
class SeqInFileEnumerator : public Enumerator<Item> {
public:
    // Thrown by value; a distinct type for every Item.
    enum Exceptions { OPEN_ERROR };

    // Opens the path as given, for reading in text mode; throws OPEN_ERROR when
    // that fails, leaving errno as the failed open set it. The file stays open
    // until the enumerator is destroyed.
    explicit SeqInFileEnumerator(const std::string& str)
    {
        _f.open(str, std::ios_base::in);
        if (_f.fail()) {
            throw OPEN_ERROR;
        }
        if constexpr (std::is_same_v<Item, char>) {
            _f.unsetf(std::ios_base::skipws);
        }
    }

    // Nothing is rewound: a second first() reads on.
    void first() override { SeqInFileEnumerator::next(); }
    void next() override { _f >> _df; }
    bool end() const override { return _f.fail(); }
    Item current() const override { return _df; }

    // True when the stream reported a loss of integrity (its bad bit), as a
    // failing read does; the plain end of the input never sets it.
    bool readError() const { return _f.bad(); }

protected:
    std::ifstream _f;
    Item _df{};
};
