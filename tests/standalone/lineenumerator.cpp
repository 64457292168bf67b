// SPDX-FileCopyrightText: 2026 The leghorgasz authors
// SPDX-License-Identifier: MIT

// The header alone compiles, and a line enumerator can be made and walked
// (this translation unit is compiled, never run).
#include "patterns/lineenumerator.hpp"

namespace {
[[maybe_unused]] std::string use(const std::string& path)
{
    LineEnumerator lines(path);
    lines.first();
    return lines.end() || lines.readError() ? std::string() : lines.current();
}
} // namespace
