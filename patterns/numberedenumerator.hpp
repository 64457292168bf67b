// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <cstddef>

#include "enumerator.hpp"

// One element of a NumberedEnumerator: its position in the walk and a copy
// of it, both value-initialised when not given.
template <typename Item>
struct Numbered {
    std::size_t position = 0;
    Item item{};
};

// An Item without a default constructor is numbered all the same.
template <typename Item>
requires(!std::default_initializable<Item>) struct Numbered<Item> {
    std::size_t position = 0;
    Item item;
};

// Hands out each element of another enumerator with its position, counted
// from the first position the caller gives. first() restarts the numbering
// and calls the inner first(): a RangeEnumerator starts over, a stream
// enumerator reads on. It refers to the inner enumerator, which must outlive
// it; whatever that throws passes through.
template <typename Item>
class NumberedEnumerator : public Enumerator<Numbered<Item>> {
public:
    // Item is deduced from an enumerator of any derived type. Reads nothing.
    NumberedEnumerator(Enumerator<Item>& inner, std::size_t firstPosition)
        : _inner(&inner),
          _first(firstPosition),
          _position(firstPosition)
    {
    }
    // Refused: a temporary dies before any walk.
    NumberedEnumerator(Enumerator<Item>&& inner, std::size_t firstPosition) = delete; // write: a named inner enumerator

    NumberedEnumerator(const NumberedEnumerator&) = delete;
    NumberedEnumerator& operator=(const NumberedEnumerator&) = delete;

    void first() override
    {
        _position = _first;
        _inner->first();
    }
    void next() override
    {
        _inner->next();
        ++_position;
    }
    bool end() const override { return _inner->end(); }
    Numbered<Item> current() const override { return {_position, _inner->current()}; }
    EndedBy endedBy() const override { return _inner->endedBy(); }

protected:
    Enumerator<Item>* _inner;
    std::size_t _first;
    std::size_t _position;
};
