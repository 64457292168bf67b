// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone: it compiles, and its concepts give the right answers with
// nothing else included.
#include "patterns/readers.hpp"

#include <sstream>
#include <string>
#include <vector>

static_assert(StreamItem<int>);
static_assert(patterns::detail::NumberItem<long>);
static_assert(!patterns::detail::NumberItem<char>);

namespace {
[[maybe_unused]] EndedBy readOne(std::istream& in, int& value)
{
    readItem(in, value);
    return endedBy(in);
}

[[maybe_unused]] bool readers(std::istream& in, std::string& line, std::string& name, std::vector<int>& numbers)
{
    return readLine(in, line) && isBlank(line) && readNonBlankLine(in, line) &&
           readNumberLine(in, numbers, OnBlankLine::KEEP) && readNumberLine(in, name, numbers);
}
} // namespace
