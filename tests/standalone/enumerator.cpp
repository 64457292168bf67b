// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and its concept gives the right answer with
// nothing else included (a concept's answer is fixed for the whole
// translation unit the first time it is asked).
#include "patterns/enumerator.hpp"

namespace check {
struct NoInput {};
struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
    friend std::istream& operator>>(std::istream& in, NoDefault& n) { return in >> n.value; }
};
} // namespace check

static_assert(StreamItem<int>);
static_assert(StreamItem<char>);
static_assert(!StreamItem<check::NoInput>);
static_assert(!StreamItem<check::NoDefault>);
