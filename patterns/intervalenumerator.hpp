// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <type_traits>

#include "enumerator.hpp"

// What IntervalEnumerator walks: an integral type, const or not, but not
// bool or a volatile one.
template <typename T>
concept IntervalItem = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && !std::is_volatile_v<T>;

// Enumerates m, m + 1, ..., n, and nothing when m > n, without stepping past
// n, so that the ends of the type do not overflow. first() starts over on
// every call; a copy walks on independently.
template <IntervalItem Item>
class IntervalEnumerator : public Enumerator<Item> {
public:
    // Stands on m, as first() leaves it. Throws nothing.
    IntervalEnumerator(Item m, Item n) : _m(m), _n(n), _i(m), _end(m > n) {}

    void first() override
    {
        _i = _m;
        _end = _m > _n;
    }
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
    // Past the end it is still n (m when m > n).
    Item current() const override { return _i; } // NOLINT(readability-const-return-type)

protected:
    using Value = std::remove_cv_t<Item>;

    Value _m;
    Value _n;
    Value _i;
    bool _end;
};
