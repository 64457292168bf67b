// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// A range enumerator over a range that can be walked only once. (Named
// explicitly: when the type is deduced, Clang does not name the concept.)
#include <cstddef>
#include <iterator>

#include "patterns/rangeenumerator.hpp"

struct OnePass {
    struct iterator {
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        int operator*() const { return 0; }
        iterator& operator++() { return *this; }
        void operator++(int) {}
        friend bool operator==(const iterator&, std::default_sentinel_t) { return true; }
    };
    iterator begin() const { return {}; }
    std::default_sentinel_t end() const { return {}; }
};

int main()
{
    OnePass once;
    RangeEnumerator<OnePass&> e(once);
}
