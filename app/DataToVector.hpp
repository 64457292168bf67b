// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "patterns/summation.hpp"

// Collects every token of an enumeration, in order and duplicates kept, into
// the vector it owns; each run starts with an empty vector.
class DataToVector : public Summation<std::string, std::vector<std::string>> {
public:
    DataToVector() = default;

protected:
    void init() override;
    void add(const std::string& e) override;
};
