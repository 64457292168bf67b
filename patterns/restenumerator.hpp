// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <vector>

#include "enumerator.hpp"

// The elements of another enumerator after its first n, its head, and
// whether nothing followed them. It refers to the inner enumerator, which
// must outlive it; what that throws passes through.
template <typename Item>
class RestEnumerator : public Enumerator<Item> {
public:
    // Takes the head: calls inner.first() and reads n elements and one ahead.
    RestEnumerator(Enumerator<Item>& inner, std::size_t n) : _inner(&inner), _n(n) { takeHead(); }
    // Refused: a temporary dies before any walk.
    RestEnumerator(Enumerator<Item>&& inner, std::size_t n) = delete; // write: a named inner enumerator

    RestEnumerator(const RestEnumerator&) = delete;
    RestEnumerator& operator=(const RestEnumerator&) = delete;

    // The first n elements; fewer when the walk ended before them (endedBy()).
    [[nodiscard]] const std::vector<Item>& head() const { return _head; }
    // Only the plain end followed the head: no element, malformed item or read error.
    [[nodiscard]] bool nothingFollows() const { return _nothingFollows; }

    // The first call after the head stands on the element after it; a later
    // one takes the head afresh, through inner.first().
    void first() override
    {
        if (!_fresh) {
            takeHead();
        }
        _fresh = false;
    }
    void next() override { _inner->next(); }
    bool end() const override { return _inner->end(); }
    Item current() const override { return _inner->current(); }
    EndedBy endedBy() const override { return _inner->endedBy(); }

protected:
    void takeHead()
    {
        _head.clear();
        for (_inner->first(); _head.size() < _n && !_inner->end(); _inner->next()) {
            _head.push_back(_inner->current());
        }
        _nothingFollows = _inner->end() && _inner->endedBy() == EndedBy::END_OF_INPUT;
        _fresh = true;
    }

    Enumerator<Item>* _inner;
    std::size_t _n;
    std::vector<Item> _head;
    bool _nothingFollows = false;
    bool _fresh = false;
};
