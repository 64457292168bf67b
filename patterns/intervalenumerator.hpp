// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <type_traits>

#include "enumerator.hpp"

// What IntervalEnumerator walks: any integral type, the character types
// included, const or not, but not bool, which is a truth value and not a
// number to count with, and not a volatile one, whose current() C++20
// deprecates.
template <typename T>
concept IntervalItem = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && !std::is_volatile_v<T>;

// Enumerates the integers of the closed interval [m..n] in increasing order:
// m, m + 1, ..., n, and nothing when m > n. It never steps past n: the walk
// ends on an explicit flag, so an interval that ends at the greatest value of
// its type (or starts at the least) ends without an overflow. first() starts
// over on every call, so one enumerator serves any number of runs; current()
// is the integer itself. It holds no reference, so a copy walks on from
// where the original stood, independently of it.
template <IntervalItem Item>
class IntervalEnumerator : public Enumerator<Item> {
public:
    // Copies m and n and stands on m, as first() leaves it: before any first()
    // end() is m > n and current() is m. Throws nothing.
    IntervalEnumerator(Item m, Item n) : _m(m), _n(n), _i(m), _end(m > n) {}

    void first() override
    {
        _i = _m;
        _end = _m > _n;
    }
    // On n the walk ends instead of stepping past it; at the end it does nothing.
    void next() override
    {
        if (_end) {
            return;
        }
        if (_i == _n) {
            _end = true;
        } else {
            ++_i;
        }
    }
    bool end() const override { return _end; }
    // Only meaningful while !end(); past the end it is still n (m when m > n).
    // The interface fixes the return type, which is const for a const Item.
    Item current() const override { return _i; } // NOLINT(readability-const-return-type)

protected:
    // A const Item is still walked: the position itself must change.
    using Value = std::remove_cv_t<Item>;

    Value _m;
    Value _n;
    Value _i;
    bool _end;
};
