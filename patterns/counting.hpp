// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

#include "summation.hpp"

// Counts the elements for which cond() holds (all by default); each run
// starts from 0.
template <typename Item>
class Counting : public Summation<Item, std::size_t> {
public:
    Counting() = default;

protected:
    void init() override { *this->_result = 0; }
    void add(const Item& /*e*/) override { ++*this->_result; }
};
