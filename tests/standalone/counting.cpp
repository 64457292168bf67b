// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and counts.
#include "patterns/counting.hpp"

namespace {
[[maybe_unused]] std::size_t use()
{
    Counting<int> c;
    c.run();
    return c.result();
}
} // namespace
