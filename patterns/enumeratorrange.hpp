// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>

#include "enumerator.hpp"

// Any Enumerator<Item> as a C++20 input range: begin() calls first(), ++
// next(), * current() (a copy), and the walk ends where end() says. A view
// of the enumerator, which must outlive every iterator taken from it.
template <typename Item>
class EnumeratorRange : public std::ranges::view_base {
public:
    // All copies share the enumerator's position.
    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Enumerator<Item>* en) : _en(en) {}

        Item operator*() const { return _en->current(); }
        iterator& operator++()
        {
            _en->next();
            return *this;
        }
        void operator++(int) { _en->next(); }

        friend bool operator==(const iterator& it, std::default_sentinel_t /*end*/) { return it._en->end(); }

    private:
        Enumerator<Item>* _en = nullptr;
    };

    // Refers to en; Item is deduced from an enumerator of any derived type.
    explicit EnumeratorRange(Enumerator<Item>& en) : _en(&en) {}

    // Starts the walk: calls the enumerator's first().
    iterator begin() const
    {
        _en->first();
        return iterator(_en);
    }
    static std::default_sentinel_t end() { return std::default_sentinel; }

private:
    Enumerator<Item>* _en;
};

// Iterators taken from a temporary EnumeratorRange stay valid.
template <typename Item>
inline constexpr bool std::ranges::enable_borrowed_range<EnumeratorRange<Item>> = true;
