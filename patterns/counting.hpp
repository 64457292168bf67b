// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

#include "summation.hpp"

// Counts the elements for which cond() holds: every element, unless a
// derived class overrides cond(). Each run starts from 0; result() is the
// count of the last run.
template <typename Item>
class Counting : public Summation<Item, std::size_t> {
public:
    Counting() = default;

protected:
    void init() override { *this->_result = 0; }
    void add(const Item& /*e*/) override { ++*this->_result; }
};
