// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <cstddef>

#include "enumerator.hpp"

// One element of a NumberedEnumerator: the element's position in the walk
// and a copy of the element. A plain aggregate, so that hooks read it as
// e.position and e.item, and a pattern over it names it Numbered<Item>.
// Both are value-initialised when not given, so that a Numbered<int> kept
// as "the best so far" holds 0, not an indeterminate int.
template <typename Item>
struct Numbered {
    std::size_t position = 0;
    Item item{};
};

// An Item without a default constructor is numbered all the same; such a
// Numbered<Item> has no default constructor either.
template <typename Item>
requires(!std::default_initializable<Item>) struct Numbered<Item> {
    std::size_t position = 0;
    Item item;
};

// Numbers the elements of another enumerator: it hands out each element of
// the inner one together with its position, so that the position of the
// first match, of the best or of the last best is a pattern over it, with no
// counter of its own. Positions count from the first position the caller
// gives (1 for "the third number", 0 for an index): the first element is
// numbered with it, and each next() adds one. first() restarts the
// numbering and calls the inner first(): a RangeEnumerator starts over, a
// stream enumerator reads on, and the element it reads is numbered first.
// It refers to the inner enumerator and never owns it: the inner one must
// outlive it, and is advanced by it. Whatever the inner enumerator or a copy
// of its Item throws passes through.
template <typename Item>
class NumberedEnumerator : public Enumerator<Numbered<Item>> {
public:
    // Refers to inner; Item is deduced from an enumerator of any derived type.
    // Nothing is read or advanced here: the position is firstPosition until
    // first() is called. Throws nothing.
    NumberedEnumerator(Enumerator<Item>& inner, std::size_t firstPosition)
        : _inner(&inner),
          _first(firstPosition),
          _position(firstPosition)
    {
    }

    // A temporary inner enumerator dies at the end of the full-expression,
    // before any walk: refused; the compiler quotes this line.
    NumberedEnumerator(Enumerator<Item>&& inner, std::size_t firstPosition) = delete; // write: a named inner enumerator

    // A copy would share the inner enumerator's place but number on its own.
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
    // The position and a copy of the inner current(); only valid while !end().
    Numbered<Item> current() const override { return {_position, _inner->current()}; }

protected:
    Enumerator<Item>* _inner;
    std::size_t _first;
    std::size_t _position;
};
