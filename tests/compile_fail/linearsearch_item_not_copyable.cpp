// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A linear search over elements it cannot copy the match of.
#include <memory>

#include "patterns/linearsearch.hpp"

class Search : public LinearSearch<std::unique_ptr<int>> {
protected:
    bool cond(const std::unique_ptr<int>& e) const override { return *e == 0; }
};

int main()
{
    Search s;
}
