// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A maximum search whose comparator cannot compare its values.
#include <string>

#include "patterns/maxsearch.hpp"

struct ByLength {
    bool operator()(const std::string& l, const std::string& r) { return l.size() > r.size(); }
};

class Search : public MaxSearch<int, int, ByLength> {
protected:
    int func(const int& e) const override { return e; }
};

int main()
{
    Search s;
}
