// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and its concepts give the right answers with
// nothing else included.
#include "patterns/readers.hpp"

#include <sstream>

static_assert(StreamItem<int>);
static_assert(patterns::detail::NumberItem<long>);
static_assert(!patterns::detail::NumberItem<char>);

namespace {
[[maybe_unused]] EndedBy readOne(std::istream& in, int& value)
{
    readItem(in, value);
    return endedBy(in);
}
} // namespace
