// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <vector>

#include "summation.hpp"

// Collects copies of the elements that pass cond() (all by default), in order;
// each run starts from an empty vector.
template <std::copy_constructible Item>
class Collecting : public Summation<Item, std::vector<Item>> {
public:
    Collecting() = default;

    // The vector itself, not a copy: its next run() changes it.
    [[nodiscard]] const std::vector<Item>& collected() const { return *this->_result; }

protected:
    void init() override { this->_result->clear(); }
    void add(const Item& e) override { this->_result->push_back(e); }
};
