// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <optional>

#include "enumerator.hpp"

// One element of a NeighbourEnumerator: an element and the one before it,
// both value-initialised when not given.
template <typename Item>
struct Neighbours {
    Item previous{};
    Item item{};
};

template <typename Item>
requires(!std::default_initializable<Item>) struct Neighbours<Item> {
    Item previous;
    Item item;
};

// Hands out each element of another enumerator but the first, with the one
// before it: n elements give n - 1 pairs. first() calls the inner first() and
// reads one element on: a RangeEnumerator starts over, a stream enumerator
// reads on. It refers to the inner enumerator, which must outlive it.
template <std::copy_constructible Item>
class NeighbourEnumerator : public Enumerator<Neighbours<Item>> {
public:
    // Item is deduced from an enumerator of any derived type. Reads nothing.
    explicit NeighbourEnumerator(Enumerator<Item>& inner) : _inner(&inner) {}
    explicit NeighbourEnumerator(Enumerator<Item>&& inner) = delete; // write: a named inner enumerator

    NeighbourEnumerator(const NeighbourEnumerator&) = delete;
    NeighbourEnumerator& operator=(const NeighbourEnumerator&) = delete;

    void first() override
    {
        _inner->first();
        if (!_inner->end()) {
            NeighbourEnumerator::next();
        }
    }
    void next() override
    {
        _previous.emplace(_inner->current());
        _inner->next();
    }
    bool end() const override { return _inner->end(); }
    Neighbours<Item> current() const override { return {*_previous, _inner->current()}; }
    EndedBy endedBy() const override { return _inner->endedBy(); }

protected:
    Enumerator<Item>* _inner;
    std::optional<Item> _previous;
};
