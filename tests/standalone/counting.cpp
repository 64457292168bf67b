// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a counting can be made and run (this
// translation unit is compiled, never run).
#include "patterns/counting.hpp"

namespace {
[[maybe_unused]] std::size_t use()
{
    Counting<int> c;
    c.run();
    return c.result();
}
} // namespace
