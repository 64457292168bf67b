// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <istream>

// What an enumerator that reads from a stream needs of its elements: it
// default-constructs one, fills it with >> from a std::istream and hands out
// copies of it.
// (clang-format 14 mangles requires-expressions.)
// clang-format off
template <typename T>
concept StreamItem = std::default_initializable<T> && std::copy_constructible<T> &&
    requires(std::istream& in, T& item) {
        { in >> item } -> std::convertible_to<std::istream&>;
    };
// clang-format on

// The interface through which any sequence of Item values is walked.
// Elements leave an enumerator as copies; current() never advances.
template <typename Item>
class Enumerator {
public:
    // Positions the enumeration on its first element.
    virtual void first() = 0;
    // Advances to the following element.
    virtual void next() = 0;
    // True when there is no current element.
    virtual bool end() const = 0;
    // A copy of the element the enumeration stands on; only valid while !end().
    virtual Item current() const = 0;
    virtual ~Enumerator() = default;
};
