// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a collecting can be made and run (this
// translation unit is compiled, never run).
#include "patterns/collecting.hpp"

#include <string>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<decltype(std::declval<const Collecting<int>&>().collected()), const std::vector<int>&>);
template class Collecting<std::string>;

namespace {
[[maybe_unused]] std::size_t use()
{
    Collecting<int> c;
    c.run();
    return c.collected().size() + c.result().size();
}
} // namespace
