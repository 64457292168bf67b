// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A maximum search with the default comparator over values without >.
#include "patterns/maxsearch.hpp"

struct Opaque {};

class Search : public MaxSearch<int, Opaque> {
protected:
    Opaque func(const int&) const override { return {}; }
};

int main()
{
    Search s;
}
