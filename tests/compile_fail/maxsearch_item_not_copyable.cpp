// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A maximum search over elements it cannot copy into its optimum.
#include <memory>

#include "patterns/maxsearch.hpp"

class Search : public MaxSearch<std::unique_ptr<int>, int> {
protected:
    int func(const std::unique_ptr<int>& e) const override { return *e; }
};

int main()
{
    Search s;
}
